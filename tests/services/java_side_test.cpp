/*
 * Checks that intents started through the Java side end in the platform opening an address, and
 * that misused Java calls throw. The fixture collects each address in `opened`, so a test starts
 * intents and then reads that list.
 */
#include "services/java/java_side.h"

#include "engine/device/java.h"
#include "services/java/intents.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class JavaSideTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override {
    platform.openAddress = [this](const std::string& address) { opened.push_back(address); };
    services::RegisterJavaSide();
  }

  std::vector<std::string> opened;
};

TEST_F(JavaSideTest, IntentsEndInAddresses) {
  services::StartViewIntent("https://store.example/details?id=a");
  // The & and = are percent-encoded, so that the body cannot add a parameter of its own.
  services::StartSendToIntent("a@b.example", "1 + 1", "é&cc=c");
  services::StartSendToIntent("mailto:a@b.example", "", "");
  // Hex digits of an encoded byte mean the same in either case, so the second address is compared
  // without regard to case.
  EXPECT_THAT(opened,
              testing::ElementsAre("https://store.example/details?id=a",
                                   testing::StrCaseEq("mailto:a@b.example?subject=1%20%2B%201&body=%C3%A9%26cc%3Dc"),
                                   "mailto:a@b.example?subject=&body="));
}

TEST_F(JavaSideTest, WrongNamesAndTypesThrow) {
  const JavaRef uri = Java::Class(services::kUriClass);
  EXPECT_THROW(Java::Class("no.such.Class"), JavaError);
  // The class itself was found above, so here the call or the field access must throw.
  EXPECT_THROW(uri->Call("parse"), JavaError);
  EXPECT_THROW(uri->Call("parse", 7), JavaError);
  EXPECT_THROW(uri->Call<int>("parse", "text"), JavaError);
  EXPECT_THROW(uri->Get<int>("field"), JavaError);
}

}  // namespace
