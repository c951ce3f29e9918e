/*
 * Answers questions about a world without changing it, by turning object positions into screen
 * pixels. Interface rects go through the object's world matrix and then the canvas-to-screen
 * matrix, while a collider's centre goes through the camera. The tap check builds on the screen
 * rect and asks the canvas hit tester what lies at its centre. The JSON dump gathers active
 * objects first and then describes each, trying the rect before the collider.
 */
#include "engine/scene/SceneInspector.h"

#include <algorithm>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Walks up the parents, putting each name in front, and stops before the topmost ancestor, whose
// name is left out: Play under Menu under Canvas gives "Menu/Play".
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Adds a parent before its children. An inactive object ends the descent, so checking ActiveSelf
// at each level is enough to leave out whole inactive subtrees.
void Collect(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.ActiveSelf()) return;
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out);
}

}  // namespace

std::optional<Rect> SceneInspector::ScreenRect(const GameObject& object) const {
    const ui::RectTransform* rect = object.Rect();
    if (!rect) return std::nullopt;
    const ui::Canvas& canvas = world_.Canvas();
    // The rightmost matrix applies first: local to canvas units, then canvas units to pixels.
    const Affine m = canvas.CanvasToScreenMatrix(canvas.ScreenWidth(), canvas.ScreenHeight()) * object.WorldMatrix();
    return TransformedBounds(m, rect->LocalRect());
}

std::optional<Vec2> SceneInspector::ColliderWorldCenter(const GameObject& object) const {
    for (const Collider* c : object.GetComponents<Collider>()) {
        if (c->Enabled()) return c->WorldCenter();
    }
    return std::nullopt;
}

bool SceneInspector::IsTapReachable(const GameObject& object) const {
    if (!object.ActiveInHierarchy()) return false;
    const auto rect = ScreenRect(object);
    if (!rect) return false;
    const ui::Canvas& canvas = world_.Canvas();
    const Vec2 centre = rect->Center();
    if (centre.x < 0 || centre.y < 0 || centre.x > canvas.ScreenWidth() || centre.y > canvas.ScreenHeight()) return false;
    const ui::Graphic* hit = canvas.HitTester().Raycast(centre);
    if (!hit) return false;
    const GameObject& top = hit->Object();
    // A hit on a descendant counts too, so a label covering its button doesn't make the button
    // unreachable.
    return &top == &object || top.IsDescendantOf(&object);
}

std::vector<SceneInspector::DrawnText> SceneInspector::DrawnTexts(const GameObject& root) const {
    const ui::Canvas& canvas = world_.Canvas();
    const Affine toScreen = canvas.CanvasToScreenMatrix(canvas.ScreenWidth(), canvas.ScreenHeight());
    std::vector<DrawnText> out;
    canvas.VisitDrawables([&](const Drawable& d, const ui::CanvasDrawState& state) {
        const auto* text = dynamic_cast<const ui::Text*>(&d);
        // The text's own alpha is multiplied by the alpha the canvas passes down, so a zero in
        // either one drops the text.
        if (!text || text->GetText().empty() || text->Alpha() * state.alpha <= 0) return;
        if (&text->Object() != &root && !text->Object().IsDescendantOf(&root)) return;
        const Affine m = toScreen * state.matrix;
        DrawnText drawn{text, TransformedBounds(m, text->LocalRect()), TransformedBounds(m, text->LocalExtent()), {}};
        // The clip takes only the canvas-to-screen matrix, not m, because it is not in the text's
        // local space.
        if (state.clip) drawn.clip = TransformedBounds(toScreen, *state.clip);
        out.push_back(drawn);
    });
    return out;
}

nlohmann::ordered_json SceneInspector::Dump() const {
    std::vector<const GameObject*> objects;
    for (const GameObject* root : world_.Roots()) Collect(*root, objects);
    // Starts from the canvas root's children, so the root itself gets no entry.
    for (size_t i = 0; i < world_.Canvas().Root().ChildCount(); ++i) Collect(*world_.Canvas().Root().Child(i), objects);

    const SpriteLibrary& sprites = world_.Sprites();
    auto spriteName = [&sprites](SpriteId id) { return sprites.Valid(id) ? sprites.Info(id).name : std::string(); };

    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const GameObject* o : objects) {
        nlohmann::ordered_json j;
        j["id"] = o->InstanceId();
        j["name"] = o->Name();
        j["path"] = PathOf(*o);
        j["ui"] = o->IsUi();
        const Vec2 p = o->Position();
        j["position"] = {p.x, p.y};
        // The "screen" key is left out when the object has neither a rect nor an enabled collider.
        if (const auto rect = ScreenRect(*o)) {
            j["screen"] = {rect->Center().x, rect->Center().y};
        } else if (const auto centre = ColliderWorldCenter(*o)) {
            const Vec2 s = world_.Camera().WorldToScreen(*centre);
            j["screen"] = {s.x, s.y};
        }
        j["sortingOrder"] = o->SortingOrder();
        if (!o->Tag().empty()) j["tag"] = o->Tag();
        if (const auto* t = o->GetComponent<TextRenderer>()) j["text"] = t->Text();
        // Written after the world text under the same key, so the interface text wins if an object
        // has both; the sprite lookups below work the same way.
        if (const auto* t = o->GetComponent<ui::Text>()) j["text"] = t->GetText();
        if (const auto* s = o->GetComponent<SpriteRenderer>(); s && sprites.Valid(s->Sprite())) {
            j["sprite"] = spriteName(s->Sprite());
        }
        if (const auto* s = o->GetComponent<ui::Image>(); s && sprites.Valid(s->ShownSprite())) {
            j["sprite"] = spriteName(s->ShownSprite());
        }
        out.push_back(std::move(j));
    }
    return out;
}

}  // namespace engine
