/*
 * Builds a figure from sprite parts once and dresses it anew for each seat. OnShow lets Dress set
 * clothes and skin, then sets the head, tints, scale and held object, and Place does the common
 * work for a sprite part. Because the same figure is reused, OnShow sets these on every call, so
 * that nothing of the previous seat remains.
 */
#include "game/people/HumanItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {
namespace {

constexpr const char* kBook = "people/items/book";

engine::SpriteRenderer* Part(engine::World& world, const char* name, engine::GameObject* parent) {
    return world.CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
}

}  // namespace

HumanItem& HumanItem::Create(engine::World& world, std::string name, engine::GameObject* parent) {
    engine::GameObject* object = world.CreateObject(std::move(name), parent);
    object->SetActive(false);
    auto* figure = object->AddComponent<HumanItem>();
    figure->main = Part(world, "main", object);
    figure->skin = Part(world, "skin", object);
    figure->head = Part(world, "head", object);
    // A child of the head, so the head group's skinLocalPosition is measured from the head.
    figure->headSkin = Part(world, "headSkin", &figure->head->Object());
    // The book lies on the lap of the sitting pose, whose anchor the clothes share.
    auto* book = Part(world, "item", &figure->main->Object());
    if (!book->SetSprite(kBook)) engine::Log::Error(std::string("HumanItem: no sprite \"") + kBook + "\"");
    figure->item = &book->Object();
    figure->item->SetActive(false);
    return *figure;
}

void HumanItem::Place(engine::SpriteRenderer& part, const SpriteName& sprite, engine::Vec2 position, int order) {
    // An empty name switches the part off quietly; a name that cannot be set also logs an error.
    if (sprite.empty() || !part.SetSprite(sprite)) {
        if (!sprite.empty()) engine::Log::Error("HumanItem: no sprite \"" + sprite + "\"");
        part.SetEnabled(false);
    } else {
        // The previous seat may have switched this part off.
        part.SetEnabled(true);
    }
    part.Object().SetLocalPosition(position);
    part.Object().SetSortingOrder(order);
}

void HumanItem::Dress(const HumanInfo& info, bool isWinter, int clothesOrder, int skinOrder) {
    const bool winter = isWinter && info.isHasWinterDress;
    Place(*main, winter ? info.winterDress : info.mainSp, winter ? info.mainPositionWinter : info.mainPosition,
          clothesOrder);
    // Winter moves the skin to a position of its own but keeps the same sprite.
    Place(*skin, info.skinSp, winter ? info.skinPositionWinter : info.skinPosition, skinOrder);
}

void HumanItem::OnShow(const HumanInfo& info, int order, bool isWinter, bool isHeadOverBody,
                       const HeadGroup& headGroup, int look, engine::Color skinColour) {
    Object().SetActive(true);
    Dress(info, isWinter, order + kClothesOver, order + kSkinOver);
    skin->SetColor(skinColour);

    // At order 10, a head over the body gets 16 and its skin 15, above the clothes at 14.
    // Otherwise they get 10 and 9, below the body's skin at 11.
    const int headOrder = isHeadOverBody ? order + kHeadOverBody : order;
    // A look without a head in this group gives an empty name, so Place hides the head without an
    // error.
    const SpriteName lookHead = look >= 0 && look < static_cast<int>(headGroup.heads.size())
                                    ? headGroup.heads[static_cast<size_t>(look)]
                                    : SpriteName();
    Place(*head, lookHead, info.headPosition, headOrder);
    Place(*headSkin, headGroup.skinSp, headGroup.skinLocalPosition, headOrder - 1);
    headSkin->SetColor(skinColour);

    Object().SetLocalScale(info.isChangeScale ? info.scaleSize : 1.0f);
    item->SetActive(info.isShowItem);
    item->SetSortingOrder(order + kItemOver);
}

void HumanItem::Hide() { Object().SetActive(false); }

bool HumanItem::IsShown() const { return Object().ActiveSelf(); }

}  // namespace catnook
