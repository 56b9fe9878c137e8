/*
 * Pins down the text and binary forms of the saved records and of the cell files. It covers the
 * order of members, what a reader forgives and what it refuses. Reading gives an optional, which
 * is empty when the input is no form of the record, so a caller has to look before using it. The
 * variants with a path do the same for files, with Lib choosing the form.
 */
#include <gmock/gmock.h>

#include "data/cells/cell_file.h"
#include "data/record/json_helper.h"
#include "data/saves/records.h"
#include "support/temporary_folder.h"

namespace {

using JsonUtil::JsonHelper;
using Lib = JsonHelper::JsonLib;

TEST(RecordJson, MembersAreTheFieldsInTheirOrder) {
  GameDate progress;
  // The keys are written in the order of their numbers, 2 before 10. Layers of a cell file sort as
  // texts instead, 10 before 2.
  progress.SceneMap = {{"10", 0}, {"2", 1}};
  progress.userPoints["0"] = std::make_shared<std::vector<int>>(std::vector{2, 7});
  EXPECT_EQ(JsonHelper::ToJson(progress), R"({"Level":0,"Index_Hight":0,"BoxHight":1,"Layer":1,)"
                                          R"("SceneMap":{"2":1,"10":0},"userPoints":{"0":[2,7]}})");
  EXPECT_EQ(JsonHelper::ToJson(TimeforGame()),
            R"({"gameStartTime":null,"StepTime":null,"stepnumber":3000,"time":0,"LimtStep":0})");
  // The float 0.1f is written as the short 0.1 and not with the digits of its double value. The
  // enum is written as its number.
  EXPECT_THAT(*JsonHelper::ToJson(UserDate{.pro = 0.1f}),
              testing::AllOf(testing::StartsWith(R"({"Level":"螺旋桨飞机","pro":0.1,"pros":{},)"),
                             testing::HasSubstr(R"("IsGuide":false,"curentState":3,"LastGMap":"",)")));
  EXPECT_EQ(JsonHelper::ToJson(std::optional<Guide>()), std::nullopt);
}

TEST(RecordJson, MissingAndUnknownMembersAreHarmless) {
  // An unknown member is skipped, a null map counts as empty, and a member that is missing keeps
  // its default, such as PropGuide.
  const auto user = JsonHelper::ToObject<UserDate>(R"({"pro":1,"other":[{}],"pros":null,"curentState":1})");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->pro, 1);
  EXPECT_EQ(user->curentState, CurentState::GamingState);
  EXPECT_TRUE(user->PropGuide);
  // A list that is null in the text still gives a pointer that can be followed.
  EXPECT_NE(JsonHelper::ToObject<GameDate>(R"({"userPoints":{"0":null}})")->userPoints.at("0"), nullptr);
}

TEST(RecordJson, WhatIsNoFormOfTheRecordIsRefused) {
  // A parser that calls itself for each bracket would run out of stack on this depth; it has to
  // give up in time.
  const std::string deep = R"({"pros":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // 2147483648 is one more than an int holds, and 1e39 is beyond the range of a float. Null is
  // refused for a number, though it is accepted for a map.
  for (const std::string& text : std::vector<std::string>{
           "", "null", "[]", "{", deep, R"({"version":"1"})", R"({"version":1.5})", R"({"version":2147483648})",
           R"({"version":null})", R"({"pro":1e39})", R"({"IsGuide":1})", R"({"Level":3})", R"({"pros":{"a":true}})"}) {
    EXPECT_FALSE(JsonHelper::ToObject<UserDate>(text)) << text.substr(0, 40);
  }
}

TEST(RecordJson, ValuesThatJsonCannotHoldDoNotSpoilTheRecord) {
  // A lone ff byte is not UTF-8, and JSON has no form for NAN. The text must still be readable and
  // keep the other members.
  const UserDate odd{.Level = "a\xff", .pro = NAN, .completcount = 4};
  EXPECT_EQ(JsonHelper::ToObject<UserDate>(*JsonHelper::ToJson(odd)).value().completcount, 4);
}

TEST(RecordJson, FilesHoldEitherForm) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "scene";
  for (const Lib lib : {Lib::TextJson, Lib::MessagePack}) {
    for (const int count : {0, 500}) {
      const CreatModel scene{.usingNames = std::vector<std::string>(count, "windmill"), .Times = 3};
      ASSERT_TRUE(JsonHelper::ToJsonFile(scene, file, lib));
      EXPECT_EQ(JsonHelper::ToJson(JsonHelper::ToObjectWithPath<CreatModel>(file, lib)), JsonHelper::ToJson(scene));
    }
  }
  // The loops end with the binary form of 500 names. Those are 4000 letters, so fewer than 200
  // bytes are possible only with compression.
  EXPECT_LT(file_size(file), 200u) << "the binary form is compressed";
  // The folder "missing" does not exist: writing reports failure and does not create it.
  EXPECT_FALSE(JsonHelper::ToJsonFile(Guide(), folder.Path() / "missing/guide"));
  EXPECT_FALSE(JsonHelper::ToObjectWithPath<Guide>(folder.Path() / "missing"));
}

TEST(RecordJson, BrokenBinaryFormsAreRefused) {
  EXPECT_EQ(JsonHelper::ToObjectByMessagePack<CreatModel>("\x81\xa5Times\x07").value().Times, 7);
  // Among these are an empty input, one that stops within a name, and arrays nested deep enough to
  // exhaust a parser that calls itself.
  for (const std::string& bytes : std::vector<std::string>{"", "\x81\xa5Tim", std::string(100'000, '\x91'),
                                                           "\xc7\x06\x63\xd2\x7f\xff\xff\xff\x01"}) {
    EXPECT_FALSE(JsonHelper::ToObjectByMessagePack<CreatModel>(bytes));
  }
}

TEST(CellFile, LayersSortAsTextsAndMissingMembersAreZero) {
  const auto cells = ParseCellFile(R"({"2":[{"x":-1,"r":255,"id":9},{"Index":3}],"10":[]})");
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->begin()->first, "10");
  EXPECT_EQ(cells->at("2"), (std::vector<VoxelInfo>{{.x = -1, .r = 255, .id = 9}, {.Index = 3}}));
  EXPECT_EQ(ParseCellFile(WriteCellFile(*cells)), cells);

  // A layer's name has to be a number, and a colour channel ends at 255.
  for (const char* text : {"", "[]", R"({"top":[]})", R"({"0":[{"r":256}]})", R"({"0":[null]})"}) {
    EXPECT_FALSE(ParseCellFile(text)) << text;
  }
}

}  // namespace
