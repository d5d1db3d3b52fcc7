/*
 * Looks objects up by slash-separated name paths through a single index, then renames, moves and
 * adds objects and repeats the lookups against that same index. The index is given a pointer to
 * the vector of roots, so a root pushed later must be found without building the index anew.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ObjectPathIndex.h"

using namespace engine;
using namespace scenetest;

namespace {

class ObjectPathIndexTest : public SceneFixture {};

TEST_F(ObjectPathIndexTest, FollowsTheTreeAsItChangesAfterTheFirstLookUp) {
    std::vector<GameObject*> roots{GameObject::Create("Station")};
    GameObject* desk = GameObject::Create("Desk", roots[0]->transform());
    GameObject* phone = GameObject::Create("Phone", desk->transform());
    ObjectPathIndex index(&roots);
    ASSERT_EQ(index.Find("Station/Desk/Phone"), phone);

    desk->SetName("Counter");
    EXPECT_EQ(index.Find("Station/Counter/Phone"), phone);
    EXPECT_EQ(index.Find("Station/Desk/Phone"), nullptr);

    // A child moved elsewhere is no longer found where it was.
    phone->transform()->SetParent(roots[0]->transform());
    EXPECT_EQ(index.Find("Station/Phone"), phone);
    EXPECT_EQ(index.Find("Station/Counter/Phone"), nullptr);

    // Renaming a root changes the first segment of the paths below it, so the phone answers to
    // Depot/Phone from here on.
    roots[0]->SetName("Depot");
    roots.push_back(GameObject::Create("Yard"));
    EXPECT_EQ(index.Find("Depot/Phone"), phone);
    EXPECT_EQ(index.Find("Yard"), roots[1]);
    EXPECT_EQ(index.Find("Station"), nullptr);
}

}  // namespace
