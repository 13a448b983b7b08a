#include <gtest/gtest.h>
#include <zip.h>

#include "files/ZipBackup.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// An archive with the given members (name, bytes) written by libzip itself.
void makeArchive(const fs::path& path,
                 const std::vector<std::pair<std::string, std::string>>& members) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : members) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_RAW), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

fs::path leagueWith(const fs::path& root, const std::vector<std::string>& files) {
    fs::path league = root / "League";
    fs::create_directories(league);
    for (const std::string& f : files)
        EXPECT_EQ(writeFileAtomic(league / f, "bytes of " + f), "");
    return league;
}

} // namespace

TEST(ZipBackup, ABackupArchiveRestoresIntoAnotherLeague) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk",
                                               PrintSettingsFileName, "Screen.Rtf"});
    fs::path zip = root.path() / "League.zip";
    CopyResult written =
        backupToZip(league, zip, {"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk"}, {});
    EXPECT_EQ(written.copied, 4); // with the settings file
    EXPECT_EQ(copySummary(written), " 4 Files Copied");

    ZipListing listing = listZipBackup(zip);
    EXPECT_EQ(listing.error, "");
    EXPECT_EQ(listing.members,
              (std::vector<std::string>{"00Start.Tvl", "01Sep05.Tvl", "Constant.Tvk"}));
    EXPECT_TRUE(listing.settings);

    fs::path other = root.path() / "Other";
    fs::create_directories(other);
    ASSERT_EQ(writeFileAtomic(other / "CONSTANT.TVK", "old"), "");
    CopyResult restored = restoreFromZip(other, zip, {"01Sep05.Tvl", "Constant.Tvk"}, {});
    EXPECT_EQ(restored.copied, 3);
    EXPECT_EQ(readWholeFile(other / "01Sep05.Tvl"), "bytes of 01Sep05.Tvl");
    EXPECT_EQ(readWholeFile(other / "CONSTANT.TVK"), "bytes of Constant.Tvk");
    EXPECT_EQ(readWholeFile(other / PrintSettingsFileName), "bytes of RtPrintIni.Ini");
    EXPECT_FALSE(fs::exists(other / "00Start.Tvl"));
}

TEST(ZipBackup, AnArchiveWithAMemberOutsideTheFolderIsRefusedWhole) {
    for (const char* bad : {"../x", "../01Sep05.Tvl", "/tmp/01Sep05.Tvl", "sub/01Sep05.Tvl",
                            "..\\01Sep05.Tvl", "C:01Sep05.Tvl", ".."}) {
        SCOPED_TRACE(bad);
        test::TempFolder root;
        fs::path zip = root.path() / "Bad.zip";
        makeArchive(zip, {{"01Sep05.Tvl", "week"}, {bad, "escaped"}});
        ZipListing listing = listZipBackup(zip);
        EXPECT_TRUE(listing.members.empty());
        EXPECT_NE(listing.error.find("Bad.zip"), std::string::npos);

        fs::path league = root.path() / "League";
        fs::create_directories(league);
        CopyResult r = restoreFromZip(league, zip, {"01Sep05.Tvl"}, {});
        EXPECT_EQ(r.copied, 0);
        EXPECT_NE(r.refused, "");
        EXPECT_TRUE(fs::is_empty(league));
        EXPECT_FALSE(fs::exists(root.path() / "x"));
        EXPECT_FALSE(fs::exists(root.path() / "01Sep05.Tvl"));
    }
}

TEST(ZipBackup, NoArchiveIsLeftWhenTheBackupIsAborted) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl"});
    fs::path zip = root.path() / "League.zip";
    ASSERT_EQ(writeFileAtomic(zip, "the older backup"), "");
    int asked = 0;
    CopyResult r = backupToZip(league, zip, {"00Start.Tvl", "Gone.Tvl"},
                               [&](const std::string& file, const std::string&) {
                                   EXPECT_EQ(file, "Gone.Tvl");
                                   ++asked;
                                   return CopyErrorChoice::Abort;
                               });
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(r.copied, 0);
    EXPECT_EQ(readWholeFile(zip), "the older backup");
}

TEST(ZipBackup, AnArchiveInTheLeagueFolderIsRefused) {
    test::TempFolder root;
    fs::path league = leagueWith(root.path(), {"00Start.Tvl"});
    EXPECT_EQ(backupToZip(league, league / "League.zip", {"00Start.Tvl"}, {}).refused,
              SameFolderRefusal);
    EXPECT_FALSE(fs::exists(league / "League.zip"));
}

TEST(ZipBackup, AFileThatIsNoArchiveIsReportedByName) {
    test::TempFolder root;
    ASSERT_EQ(writeFileAtomic(root.path() / "Notes.zip", "plain text"), "");
    ZipListing listing = listZipBackup(root.path() / "Notes.zip");
    EXPECT_EQ(listing.error.rfind("Notes.zip could not be opened: ", 0), 0u) << listing.error;
}
