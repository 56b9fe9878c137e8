/*
 * Loads files that the tests write beforehand, by path through ResourceManager and from bundles
 * through AssetBundleManager. ResourceManager keeps what it has loaded, joins requests for the
 * same path and answers pending ones through callbacks while frames run. AssetBundleManager reads
 * a table that leads from paths to bundles and a manifest that lists what a bundle needs. Once a
 * bundle is loaded, its copy of a file is taken before the packaged one.
 */
#include "engine/audio/audio_clip.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/resource_manager.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace Game;
using testing::ElementsAre;

class ResourceTest : public EngineTest {
 protected:
  static ResourceManager& Resources() { return ResourceManager::Instance(); }

  ResourceManager::FinishHandler<> Note(std::string who) {
    // A null asset is recorded as "(nothing)", so a failed load can be told from a handler that
    // was not called. The handler holds the fixture by pointer and must not outlive it.
    return [this, who](const std::shared_ptr<Asset>& asset) { answers.push_back(who + (asset ? "" : " (nothing)")); };
  }

  std::vector<std::string> answers;
};

TEST_F(ResourceTest, AnAssetIsKeptUntilItIsDestroyed) {
  EXPECT_EQ(Resources().Load("v1.0/poem.txt"), nullptr);
  resources.Write("v1.0/poem.txt", "roses");
  // A text is no audio clip. Neither this miss nor the one before the file existed may be
  // remembered, as the next load has to succeed.
  EXPECT_EQ(Resources().Load<AudioClip>("v1.0/poem"), nullptr);
  const auto poem = Resources().Load<Blob>("v1.0/poem.any");
  ASSERT_NE(poem, nullptr);

  resources.Write("v1.0/poem.txt", "violets");
  EXPECT_EQ(Resources().Load<AudioClip>("v1.0/poem.any"), nullptr);
  // The kept asset answers instead of the new content of the file, and the request for the wrong
  // type has not pushed it out.
  EXPECT_EQ(Resources().Load<Blob>("v1.0/poem.any"), poem);
  // The test still holds a reference, so it is Destroy itself that makes the manager read the file
  // again.
  poem->Destroy();
  EXPECT_EQ(Resources().Load<Blob>("v1.0/poem.any")->Bytes(), "violets");
}

TEST_F(ResourceTest, RequestsForOnePathShareALoadAndLaterOnesAreAnsweredAtOnce) {
  resources.Write("poem.txt", "roses");
  std::vector<std::shared_ptr<Blob>> poems;
  std::vector<float> progress;
  const auto keep = [&](std::shared_ptr<Blob> poem) { poems.push_back(poem); };
  Resources().LoadAsync<Blob>("poem", keep, [&](float value) { progress.push_back(value); });
  Resources().LoadAsync<Blob>("poem", keep);
  Resources().LoadAsync<Asset>("missing", Note("missing"));
  EXPECT_TRUE(poems.empty());

  RunFrames(2);
  Resources().LoadAsync<Blob>("poem", keep);
  ASSERT_NE(poems.at(0), nullptr);
  // The first two requests shared one load; the third came after its end and was answered without
  // another frame.
  EXPECT_THAT(poems, ElementsAre(poems[0], poems[0], poems[0]));
  EXPECT_THAT(progress, ElementsAre(0, 1));
  EXPECT_THAT(answers, ElementsAre("missing (nothing)"));
}

TEST_F(ResourceTest, ASetReportsItsEndAfterEveryPathAndAClearedLoadNever) {
  resources.Write("a.txt", "a");
  resources.Write("b.txt", "b");
  Resources().LoadAsync<Asset>("b", Note("cleared"));
  // Drops the request that is still pending. Its handler stays silent even though b is loaded
  // again below.
  Resources().Clear();
  // Keeps "a" in the manager, so the set below gets it at once and stands at one of two paths,
  // 0.5, while b still needs frames.
  Resources().Load("a");

  std::vector<float> progress;
  // A set without paths does not report an end: "no paths" shows up in neither check of the
  // answers.
  Resources().LoadMultiAsync({}, [&] { answers.push_back("no paths"); });
  Resources().LoadMultiAsync(
      {{"a", Note("a")}, {"b", Note("b")}}, [&] { answers.push_back("all"); },
      [&](float value) { progress.push_back(value); });
  EXPECT_THAT(answers, ElementsAre("a"));
  EXPECT_EQ(progress.back(), 0.5f);

  RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("a", "b", "all"));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(ResourceTest, TheBundleTableFindsAPathWithOrWithoutItsExtension) {
  // Lines end in \n, \r\n or a lone \r, spaces around a field are trimmed, and empty fields are
  // dropped, so "art/sun.wav||dawn" means dawn. A third field is ignored, a repeated path keeps
  // its first bundle, and a line with a single field names none.
  resources.Write(
      "Config/build_info_temp.txt",
      "  art/sun.png | day |spare\r\n\r\nart/sun.wav||dawn\rone piece\nart/sun.png|repeated\nart/moon|night");
  // Without an extension the first entry of that name answers, day before dawn. An extension that
  // is given has to match, so "art/sun.txt" finds nothing.
  const std::pair<const char*, std::optional<std::string>> cases[] = {{"art/sun", "day"},
                                                                      {"art/sun.png", "day"},
                                                                      {"art/sun.wav", "dawn"},
                                                                      {"art/sun.txt", {}},
                                                                      {"art/moon", "night"},
                                                                      {"one piece", {}},
                                                                      {"", {}}};
  for (const auto& [path, bundle] : cases) {
    EXPECT_EQ(AssetBundleManager::Instance().TryGetAssetBundleName(path), bundle) << path;
  }
}

class BundleTest : public ResourceTest, public testing::WithParamInterface<DeviceKind> {
 protected:
  void Configure(Platform& platform) override { platform.device.kind = GetParam(); }

  void WriteBundle(const std::string& name, const AssetBundle::Files& files) {
    resources.Write("Raw/AssetBundles/" + name, AssetBundle::Pack(files));
  }
};

TEST_P(BundleTest, ABundleLoadsWithAllItNeedsAndThenComesBeforeThePackagedResources) {
  resources.Write("Config/build_info_temp.txt", "texts/poem.txt|poems");
  resources.Write("texts/poem.txt", "packaged");
  // "poems" and "words" need each other, so collecting the dependencies has to stop at a bundle
  // already met. "torn" is needed as well, but its file below is not a bundle.
  WriteBundle("AssetBundles", {{"AssetBundleManifest.manifest",
                                R"({"poems": ["words"], "words": ["poems", "torn"], "torn": [], "songs": []})"}});
  WriteBundle("poems", {{"poem.txt", "bundled"}});
  WriteBundle("words", {});
  WriteBundle("songs", {});
  resources.Write("Raw/AssetBundles/torn", "no bundle");

  AssetBundleManager& bundles = AssetBundleManager::Instance();
  // The second call waits for the first, because the manifest has to be read before it is known
  // what "poems" needs.
  bundles.InitDependencies([&] { bundles.LoadAssetBundles({"poems"}, true, [&] { answers.push_back("loaded"); }); });
  RunFrames(10);
  EXPECT_THAT(answers, ElementsAre("loaded"));
  // Contains what "words" needs in turn, but not "poems" itself despite the cycle.
  EXPECT_THAT(bundles.GetDependencies("poems"), ElementsAre("words", "torn"));
  EXPECT_TRUE(bundles.GetAssetBundle("words"));
  // The broken bundle did not hold back the end of the load, and "songs" was neither asked for nor
  // needed.
  EXPECT_FALSE(bundles.GetAssetBundle("torn") || bundles.GetAssetBundle("songs"));
  // The table leads from the path to the bundle, where the file is stored without its folder.
  EXPECT_EQ(Resources().Load<Blob>("texts/poem")->Bytes(), "bundled");

  bundles.StartTask(bundles.LoadAllAssetBundles());
  RunFrames(10);
  // The three are "poems", "words" and "songs"; "torn" does not count.
  EXPECT_TRUE(WasLogged("AssetBundle 加载完毕, count = 3"));
}

TEST_P(BundleTest, LoadingAllEndsAlsoWithoutAManifest) {
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  const TaskHandle loading = bundles.StartTask(bundles.LoadAllAssetBundles());
  RunFrames(3);
  // No manifest was written, and the task must end all the same, or code waiting for it would
  // never go on.
  EXPECT_FALSE(loading.IsRunning());
  EXPECT_TRUE(WasLogged("AssetBundleManifest 获取失败"));
}

// Runs both bundle tests for either kind of device, four runs in all.
INSTANTIATE_TEST_SUITE_P(Devices, BundleTest, testing::Values(DeviceKind::Android, DeviceKind::Desktop));

}  // namespace
