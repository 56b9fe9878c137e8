/*
 * Tries out pools of scene objects, of components that implement IPoolObject, and of plain lists.
 * The fixture registers a bare leaf and a Spark as templates, and the pools build their objects
 * from those paths. Objects go from a pool to the caller and back, and the tests check what is
 * reset on the way, where the limits refuse another object, and that one returned twice is turned
 * down.
 */
#include "framework/pools/list_pool.h"
#include "framework/pools/obj_pool_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/ui/ui_pool_set.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Game;
using namespace Game::ObjPool;

struct Spark : Component, IPoolObject {
  void OnSpawn() override { ++spawns; }
  void OnUnspawn() override { ++unspawns; }
  int PreInitCountInPool() const override { return 1; }
  // Larger than the maximum, so growth has to stop at 2 instead of reaching 1 + 5.
  int IncreaseCountInPool() const override { return 5; }
  int MaxCountInPool() const override { return 2; }
  SceneObject& AttachedObject() const override { return Object(); }

  int spawns = 0, unspawns = 0;
};

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Template::Register("things/leaf", [] { return Node("green leaf"); });
    Template::Register("things/spark", [] { return Node("spark").Scale(2).With<Spark>(); });
  }
};

TEST_F(PoolTest, ObjectsComeBackByTheirNameAndAreReusedOldestFirst) {
  SceneObject& stranger = SceneObject::Create("green leaf");
  // The name equals that of the template, but an object that came from no pool is refused, and the
  // refusal does not create the manager.
  EXPECT_FALSE(PoolHelper::Push(&stranger));
  EXPECT_EQ(ObjPoolManager::InstanceNotAutoCreate(), nullptr);

  PoolHelper::PreLoad("things/leaf", 2);
  SceneObject* first = PoolHelper::Pop("things/leaf");
  EXPECT_TRUE(first->IsActiveInScene());
  // Placed under another parent, so that Push has to bring it back to the node of its pool.
  first->SetParent(&stranger, Keep::Local);
  EXPECT_TRUE(PoolHelper::Push(first));
  EXPECT_FALSE(PoolHelper::Push(first) || PoolHelper::Push(&stranger) || first->IsActive());
  EXPECT_EQ(first->Path(), "[ObjPools]/pool_green leaf/green leaf(Clone)");

  // Two were preloaded, and the one still unused has waited longer than the one just returned.
  EXPECT_NE(PoolHelper::Pop("things/leaf"), first);
  const Ref<SceneObject> again = PoolHelper::Pop("things/leaf");
  EXPECT_EQ(again, first);
  ObjPoolManager::Instance().Clear();
  // Clear also destroys objects that are in use, and the Ref turns false with them.
  EXPECT_FALSE(again);
}

TEST_F(PoolTest, APoolObjectSizesItsPoolAndPutsItselfBack) {
  PoolManager& pools = PoolManager::Instance();
  pools.PreInitPool("things/spark");
  auto* spark = static_cast<Spark*>(pools.TakeOut("things/spark"));
  IPoolObject* second = pools.TakeOut("things/spark");
  ASSERT_TRUE(spark && second);
  // Both objects that the maximum allows are out.
  EXPECT_EQ(pools.TakeOut("things/spark"), nullptr);

  spark->Object().SetLocalScale(Vec3(7));
  EXPECT_TRUE(spark->poolContext->putback(spark));
  // The callback is emptied on return, so a holder cannot put the object back a second time. The
  // return also resets the scale of 7 to the 2 of the template.
  EXPECT_FALSE(spark->poolContext->putback);
  EXPECT_EQ(spark->Object().LocalScale(), Vec3(2));
  EXPECT_EQ(pools.TakeOut("things/spark"), spark);
  // Two takes and one return; the filling by PreInitPool counts as neither.
  EXPECT_EQ(std::pair(spark->spawns, spark->unspawns), std::pair(2, 1));

  second->AttachedObject().DestroyNow();
  EXPECT_NE(pools.TakeOut("things/spark"), nullptr) << "a destroyed object makes room";
}

TEST_F(PoolTest, AnUnsuitableTemplateGivesNothing) {
  EXPECT_EQ(PoolManager::Instance().TakeOut("things/none"), nullptr);
  EXPECT_EQ(PoolManager::Instance().TakeOut("things/leaf"), nullptr);
  EXPECT_TRUE(WasLogged("prefab is null! prefabPath = things/none"));
  EXPECT_TRUE(WasLogged("IPoolObject script is null! prefabPath = things/leaf"));
  EXPECT_THROW(PoolManager::Instance().TakeOut(""), std::invalid_argument);
  // The manager logs the missing component and returns null, while the pool used directly throws.
  EXPECT_THROW(Core::ObjectPool<Spark>(PoolManager::LoadTemplate("things/leaf"), 1, nullptr, 0).Pop(),
               std::logic_error);
}

TEST_F(PoolTest, AWindowsSetTakesEverythingBackAndLeavesNothingBehind) {
  SceneObject& window = SceneObject::Create("window");
  // The component passed here ties the set to the window, where the pooled objects are kept under
  // a child named "[UIPoolSet]".
  UI::Core::UIPoolSet pools(window.Add<Spark>());
  IPoolObject* spark = pools.TakeOut("things/spark");
  ASSERT_NE(spark, nullptr);
  pools.PutBackAll();
  EXPECT_FALSE(spark->AttachedObject().IsActive() || spark->poolContext->putback || pools.PutBack(spark));
  pools.Clear();
  EXPECT_EQ(window.Child("[UIPoolSet]").ChildCount(), 0);
}

TEST_F(PoolTest, AListComesBackEmptyAndIsStoredOnce) {
  const auto list = ListPool<int>::Pop();
  *list = {1, 2, 3};
  ListPool<int>::Push(list);
  ListPool<int>::Push(list);
  EXPECT_TRUE(WasLogged("already in the pool"));
  EXPECT_EQ(ListPool<int>::Pop(), list);
  EXPECT_TRUE(list->empty());
  // If the second Push had stored the list again, two callers would now share it.
  EXPECT_NE(ListPool<int>::Pop(), list);
}

}  // namespace
