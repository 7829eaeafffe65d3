/*
 * Tests for the program's data folder. DataFolderFor joins a base folder with the last name in the
 * program folder's path. CopyOlderSettings fills a versioned folder with settings files from a
 * sibling folder of a lower number. The copy tests build sibling folders named app plus a number
 * inside a TempFolder, call CopyOlderSettings on one of them, then check which files appeared and
 * which were left as they were.
 */
#include "core/card/data_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pk {
namespace {

TEST(DataFolder, TakesTheProgramFolderName) {
  EXPECT_EQ(DataFolderFor("/home/u/.local/share", "/usr/lib/pktovari28"),
            "/home/u/.local/share/pktovari28");
  // A trailing slash on the program folder still yields its last name, so the result is
  // "/data/pktovari28" with no empty part.
  EXPECT_EQ(DataFolderFor("/data", "/opt/pktovari28/"), "/data/pktovari28");
}

TEST(CopyOlderSettings, CopiesFromTheNewestOlderFolderOnly) {
  TempFolder root;
  root.Write("app28/tovari.ini", "28");
  root.Write("app27/tovari.ini", "27");
  root.Write("app27/tovariS0.ini", "27");
  std::filesystem::create_directories(root.path() / "app30");
  // app30 exists but is empty, and app28 is the highest-numbered sibling below 30, so the
  // tovari.ini holding "28" is the one expected.
  CopyOlderSettings(root.path() / "app30");
  EXPECT_EQ(root.Read("app30/tovari.ini"), "28");
  // The folder ending in 27 is never looked at, though it holds a file 28 lacks.
  EXPECT_FALSE(std::filesystem::exists(root.path() / "app30/tovariS0.ini"));
}

TEST(CopyOlderSettings, NeverOverwritesAndNeedsAVersionOf28OrMore) {
  TempFolder root;
  root.Write("app28/tovari.ini", "old");
  root.Write("app28/tovariS1.ini", "old");
  root.Write("app29/tovariS1.ini", "mine");
  // app29 already holds tovariS1.ini, so only the missing tovari.ini comes over from app28, and
  // the existing file keeps "mine".
  CopyOlderSettings(root.path() / "app29");
  EXPECT_EQ(root.Read("app29/tovari.ini"), "old");
  EXPECT_EQ(root.Read("app29/tovariS1.ini"), "mine");

  root.Write("app26/tovari.ini", "26");
  std::filesystem::create_directories(root.path() / "app27");
  // Here the target is app27 and the only older folder is app26, so nothing is copied.
  CopyOlderSettings(root.path() / "app27");
  EXPECT_FALSE(std::filesystem::exists(root.path() / "app27/tovari.ini"));
}

TEST(CopyOlderSettings, ALinkPlantedAtAFreeNameTakesNoCopyThroughIt) {
  TempFolder root;
  TempFolder outside;
  outside.Write("notes.txt", "notes");
  root.Write("app28/tovari.ini", "old");
  root.Write("app28/tovariS0.ini", "old");
  std::filesystem::create_directories(root.path() / "app29");
  // To a file, and to a file that does not exist yet.
  std::filesystem::create_symlink(outside.path() / "notes.txt", root.path() / "app29/tovari.ini");
  std::filesystem::create_symlink(outside.path() / "created", root.path() / "app29/tovariS0.ini");
  CopyOlderSettings(root.path() / "app29");
  EXPECT_EQ(outside.Read("notes.txt"), "notes");
  EXPECT_FALSE(std::filesystem::exists(outside.path() / "created"));
  EXPECT_TRUE(std::filesystem::is_symlink(root.path() / "app29/tovari.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(root.path() / "app29/tovariS0.ini"));
}

}  // namespace
}  // namespace pk
