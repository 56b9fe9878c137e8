/*
 * Builds table files byte by byte from small helpers and checks what the reader makes of them. A
 * body is a run of rows with tagged fields, and File puts the tag, version, build id and digest in
 * front of it. Header stops after the header check, while Read goes on to deserialize the body.
 * The writer is then held against bytes laid out by the same helpers.
 */
#include <gmock/gmock.h>

#include "data/record/json.h"
#include "data/tables/data_reader.h"
#include "data/tables/table_writer.h"
#include "engine/core/text.h"

namespace {

using namespace std::string_literals;
using quillet::FileState;

// Files are laid out by hand here, so that the reader and the writer cannot share a mistake.
std::string Int(std::uint32_t value) {
  // Least significant byte first: Int(4) is 04 00 00 00. A negative argument wraps to its two's
  // complement, so Int(-1) is four ff bytes.
  return {char(value & 0xff), char(value >> 8 & 0xff), char(value >> 16 & 0xff), char(value >> 24)};
}
std::string Sized(const std::string& bytes) { return Int(bytes.size()) + bytes; }
std::string Row(int table, const std::string& fields) { return Int(0xa0000 + table) + Sized(fields); }
// The upper half of a tag tells the kind of field and the lower half its number: int field 30 is
// 0x1001e.
std::string IntField(int number, int value) { return Int(0x10000 + number) + Int(value); }
std::string TextField(int number, const std::string& text) { return Int(0x60000 + number) + Sized(text); }

const std::string kBuild = engine::Md5Hex("");

std::string File(const std::string& body) {
  // The digest covers the body alone, so a byte added at the end of a file shows up as
  // InvalidData.
  return Sized("TT") + Int(4) + Sized(kBuild) + Sized(engine::Md5Hex(body)) + body;
}

FileState Header(const std::string& file) {
  quillet::ByteStream stream{file};
  return quillet::DataReader(stream).ReadHeader(table::Table::GetBuildID());
}

table::Table Read(const std::string& file) {
  quillet::ByteStream stream{file};
  quillet::DataReader reader(stream);
  EXPECT_EQ(reader.ReadHeader(table::Table::GetBuildID()), FileState::OK);
  table::Table tables;
  table::Table::Deserialize(tables, reader);
  return tables;
}

TEST(TableFile, TheHeaderCheckNamesTheFirstFault) {
  EXPECT_EQ(Header(File("")), FileState::OK);
  EXPECT_EQ(Header(Sized("TX") + Int(5)), FileState::InvalidTag);
  EXPECT_EQ(Header(Sized("TT") + Int(5)), FileState::InvalidVersion);
  EXPECT_EQ(Header(Sized("TT") + Int(4) + Sized("another")), FileState::InvalidType);
  EXPECT_EQ(Header(File("") + "x"), FileState::InvalidData);
  // kBuild is also the digest of an empty body, so letter case is the one thing wrong here.
  EXPECT_EQ(Header(Sized("TT") + Int(4) + Sized(kBuild) + Sized(engine::ToUpper(kBuild))), FileState::InvalidData);
  EXPECT_THROW(Header(Sized("TT")), quillet::OutOfBound);
}

TEST(TableFile, FieldsAreFoundByNumberInAnyOrder) {
  // Field 2 comes twice in the first row, and the later value wins. 0x3f400000 is the bit pattern
  // of 0.75f, the empty second row of table 3 keeps its defaults, and the byte ff, which UTF-8
  // never uses, is read as U+FFFD.
  const table::Table tables =
      Read(File(Row(3, IntField(30, 7) + TextField(2, "old") + TextField(29, "Town") + TextField(2, "猫")) +
                Row(1, Int(0x50002) + Int(0x3f400000) + IntField(27, -1) + IntField(16, 3000)) + Row(3, "") +
                Row(2, TextField(3, "да") + TextField(12, "a\xff!")) + Row(7, TextField(1, "a,b"))));

  ASSERT_EQ(tables.mapinfo.size(), 2u);
  EXPECT_EQ(tables.mapinfo[0].ModleNamne, "猫");
  EXPECT_EQ(tables.mapinfo[0].SceneName, "Town");
  EXPECT_EQ(tables.mapinfo[0].Version, 7);
  EXPECT_EQ(tables.mapinfo[1].Version, 0);
  EXPECT_EQ(tables.GetgameProps().completion_lowerLimit, 0.75f);
  EXPECT_EQ(tables.GetgameProps().Power_topLimit, 3000);
  EXPECT_EQ(tables.GetgameProps().time_countdown, -1);
  EXPECT_EQ(tables.language.at(0).c_russian, "да");
  EXPECT_EQ(tables.language.at(0).c_french, "a\uFFFD!");
  EXPECT_EQ(tables.sortinfo.at(0).ModelName, "a,b");
}

TEST(TableFile, WhatFollowsAnUnknownTagIsReadAsATag) {
  // The unknown tag 0xa0009 has no length behind it, so a reader that skipped a length here would
  // swallow the tag of row 0. In that row the unknown field 0x10063 is passed over in the same
  // way.
  const table::Table tables = Read(File(Int(0xa0009) + Row(0, Int(0x10063) + IntField(0, 5))));
  EXPECT_EQ(tables.DateSequence.at(0).DateIndex, 5);
}

TEST(TableFile, ALengthThatLeavesItsRecordOrTheFileIsRefused) {
  // In the first body the text claims 5 bytes where its record has 4 left, although the file goes
  // on. A length of 0x7fffffff overflows an int once a position is added, and -8 would lead back
  // to the row's own tag, 8 bytes earlier.
  const std::string bodies[] = {
      Row(7, Int(0x60000) + Int(5) + "abcd") + Row(7, ""),
      Row(7, Int(0x60000) + Int(-1)),
      Row(7, Int(0x60000) + Int(0x7fffffff)),
      Int(0xa0007) + Int(-8),
      Int(0xa0007) + Int(1),
      Int(0xa0007) + "ab",
  };
  for (const std::string& body : bodies) {
    EXPECT_THAT([&] { Read(File(body)); }, testing::ThrowsMessage<std::runtime_error>("Out of struct bound"));
  }
}

TEST(TableFile, ReadsWideNumbersTruthValuesAndLineBreaks) {
  // The first two Ints are the low and high halves of one 64-bit -2. The nested Sized is a
  // struct's length around a string's length, and at the end of the bytes ReadTag gives -1.
  const std::string bytes = Int(-2) + Int(-1) + Int(-1) + "\x02"s + Sized(Sized("a\\nb"));
  quillet::ByteStream stream{bytes};
  quillet::DataReader reader(stream);
  reader.ConvertNewLine = true;

  EXPECT_EQ(reader.ReadInt64(), -2);
  EXPECT_EQ(reader.ReadUInt32(), 0xffffffffu);
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_EQ(reader.ReadStruct<std::string>([](std::string& text, auto& inner) { text = inner.ReadString(); }), "a\nb");
  EXPECT_EQ(reader.ReadTag(), -1);
}

TEST(TableFile, TheWriterLaysOutWhatTheReaderReads) {
  table::Table tables;
  tables.sortinfo.push_back({"Animals", "cat,dog"});
  EXPECT_EQ(WriteTableFile(tables), File(Row(7, TextField(0, "Animals") + TextField(1, "cat,dog"))));

  tables.mapinfo_B.push_back({{.ModleNamne = "cat", .IsLock = "N", .ShowZ = -40}});
  tables.voxelData.push_back({.Level = 2, .Fall_speed = 0.1f});
  EXPECT_EQ(record::Write(Read(WriteTableFile(tables))), record::Write(tables));
}

}  // namespace
