#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/EdgeCollider.h"
#include "engine/scene/PolygonCollider.h"
#include "engine/support/SceneFixture.h"

namespace engine::test {
namespace {

// The point query is one for the whole world: tap targets without a body,
// simulated bodies and triggers all answer it, where their objects stand now.
class PointQueryTest : public SceneFixture {
protected:
    PointQueryTest() {
        world.Physics().SetGravity({});
        // Stacked at the origin, from the back: a plain tap target, a trigger,
        // a dynamic body's polygon, and a child spot on that body.
        Make("sofa", 0)->AddComponent<BoxCollider>(Vec2{4, 4});
        GameObject* zone = Make("zone", 1);
        zone->AddComponent<Rigidbody>(BodyType::Static);
        zone->AddComponent<CircleCollider>(1.0f)->SetTrigger(true);
        cat = Make("cat", 2);
        cat->SetTag("MongChan");
        cat->AddComponent<Rigidbody>();
        cat->AddComponent<PolygonCollider>(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}})->SetLayer(2);
        GameObject* spot = world.CreateObject("spot", cat);
        spot->SetTag("Chan");
        spot->SetSortingOrder(3);
        spot->AddComponent<CircleCollider>(0.2f)->SetLayer(2);
        // A floor line has no area: it is never hit.
        Make("floor", 4)->AddComponent<EdgeCollider>(std::vector<Vec2>{{-5, 0}, {5, 0}});
    }

    GameObject* Make(const std::string& name, int order) {
        GameObject* o = world.CreateObject(name);
        o->SetSortingOrder(order);
        return o;
    }

    std::vector<std::string> Hits(Vec2 at, uint32_t layers = Collider::kAllLayers) {
        std::vector<std::string> names;
        for (const Collider* c : world.QueryPoint(at, layers)) names.push_back(c->Object().Name() + "#" + c->Tag());
        return names;
    }

    GameObject* cat = nullptr;
};

TEST_F(PointQueryTest, EveryColliderAtThePointFrontmostFirst) {
    struct Case {
        const char* name;
        Vec2 at;
        uint32_t layers;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"the spot on the cat", {0, 0}, Collider::kAllLayers, {"spot#Chan", "cat#MongChan", "zone#", "sofa#"}},
        {"the cat off the spot", {0.95f, 0.95f}, Collider::kAllLayers, {"cat#MongChan", "sofa#"}},
        {"the cat's layer only", {0, 0}, 1u << 2, {"spot#Chan", "cat#MongChan"}},
        {"all but the cat's layer", {0, 0}, Collider::kAllLayers & ~(1u << 2), {"zone#", "sofa#"}},
        {"background", {1.9f, 1.9f}, Collider::kAllLayers, {"sofa#"}},
        {"nothing", {3, 0}, Collider::kAllLayers, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Hits(c.at, c.layers), c.hits) << c.name;
}

TEST_F(PointQueryTest, BodiesAreFoundWhereTheSimulationMovedThem) {
    cat->GetComponent<Rigidbody>()->SetVelocity({3, 0});
    StepSeconds(1);
    EXPECT_TRUE(VecNear(cat->Position(), {3, 0}, 1e-3f));
    EXPECT_EQ(Hits({3, 0}), (std::vector<std::string>{"spot#Chan", "cat#MongChan"}));
    EXPECT_EQ(Hits({0, 0}), (std::vector<std::string>{"zone#", "sofa#"}));
}

}  // namespace
}  // namespace engine::test
