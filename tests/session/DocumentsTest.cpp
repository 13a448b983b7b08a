/*
 * Checks the document helpers. documentOpenMessage turns a numeric open result into text, and
 * checkDocument sorts a path into opened, file missing, folder missing or access denied. The
 * user-guide messages are built from a folder or a result code, and DeleteTempScreens removes
 * screen files from a folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "session/Documents.h"
#include "support/LeagueBuilder.h"
#include "support/MustWrite.h"

using namespace tolvane;

TEST(Documents, ResultCodesAndChecks) {
    EXPECT_EQ(documentOpenMessage(2), "File not found");
    EXPECT_EQ(documentOpenMessage(31), "No association for file extension");
    EXPECT_EQ(documentOpenMessage(32), "DLL not found");
    // A code with no known meaning gives "Unknown error".
    EXPECT_EQ(documentOpenMessage(0), "Unknown error");

    test::TempFolder folder;
    test::mustWrite(writeFileAtomic(folder.path() / "Screen.Txt", "report"));
    EXPECT_EQ(checkDocument(folder.path() / "Screen.Txt"), DocumentOpened);
    EXPECT_EQ(checkDocument(folder.path() / "Screen.Rtf"), DocFileNotFound);
    EXPECT_EQ(checkDocument(folder.path() / "gone" / "Screen.Txt"), DocPathNotFound);
    // Root ignores permission bits, so the access-denied case runs only for another user. Mode 0
    // takes away every permission.
    if (::geteuid() != 0) {
        ::chmod((folder.path() / "Screen.Txt").c_str(), 0);
        EXPECT_EQ(checkDocument(folder.path() / "Screen.Txt"), DocAccessDenied);
    }

    EXPECT_EQ(userGuideMissingMessage("/opt/tolvane"),
              "Tolvane.pdf was not located in the /opt/tolvane Directory\n\nYou can download "
              "Tolvane.pdf from our web "
              "page at..." +
                  std::string(MakerDownloadAddress));
    EXPECT_EQ(userGuideFailedMessage(DocNoAssociation),
              "Acrobat reader is not installed or not found.");
    EXPECT_EQ(userGuideFailedMessage(DocFileNotFound),
              "There was an error trying to read the documentation");

    // Other.Txt survives, so DeleteTempScreens removes the screen file and not everything in the
    // folder.
    test::mustWrite(writeFileAtomic(folder.path() / "screen.rtf", "{\\rtf}"));
    test::mustWrite(writeFileAtomic(folder.path() / "Other.Txt", "x"));
    DeleteTempScreens(folder.path());
    EXPECT_FALSE(fs::exists(folder.path() / "screen.rtf"));
    EXPECT_TRUE(fs::exists(folder.path() / "Other.Txt"));
}
