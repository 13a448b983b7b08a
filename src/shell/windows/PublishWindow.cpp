/*
 * Finds or asks for the folder a league's web pages go into and writes the pages there. The folder
 * is kept per league in an INI file in the user's settings, under a key built from the league
 * folder's path. publishLeagueSite first looks up that key and asks for a folder only when none is
 * kept or it no longer exists. It then builds the site from the league and week file, writes it,
 * and reports the result through the Prompter.
 */
#include "shell/windows/PublishWindow.h"

#include <QDir>
#include <QSettings>
#include <QUrl>

#include "session/windows/Codec.h"
#include "session/windows/FileDialogs.h"
#include "shell/PublishSite.h"

namespace tolvane {

namespace {

constexpr std::string_view Title = "League Web Site";

// One folder a league, kept by the league folder's path.
QString publishFolderKey(const fs::path& leagueFolder) {
    // Percent-encoding turns every '/' into "%2F", so a league in "/home/a/Bowl" is kept under the
    // single key "LeagueWebSite/folder_%2Fhome%2Fa%2FBowl" rather than in nested settings groups.
    return "LeagueWebSite/folder_" +
           QString::fromLatin1(QUrl::toPercentEncoding(pathToQString(leagueFolder)));
}

QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "Tolvane");
}

} // namespace

QString publishFolder(const fs::path& leagueFolder) {
    return userSettings().value(publishFolderKey(leagueFolder)).toString();
}

bool publishLeagueSite(const League& league, const std::string& weekFile, Prompter& prompter,
                       QWidget* parent) {
    QString folder = publishFolder(league.folder);
    // A kept folder that has since been removed is asked again, and the dialog starts at it; with
    // nothing kept it starts at the home folder.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder =
            fileDialogs().existingFolder(parent, "Choose the Folder for the League's Web Pages",
                                         folder.isEmpty() ? QDir::homePath() : folder);
        // Cancelling the folder dialog stores nothing and writes nothing.
        if (folder.isEmpty()) return false;
        QSettings settings = userSettings();
        settings.setValue(publishFolderKey(league.folder), folder);
        settings.sync();
        // sync() runs first so that status() reports a failed write of the settings file. Such a
        // failure only warns: the pages are still written into the chosen folder this time.
        if (settings.status() != QSettings::NoError)
            prompter.message("The folder could not be kept in the settings (" +
                                 fromQString(settings.fileName()) +
                                 "); it will be asked again next time.",
                             Title, Icon::Exclamation);
    }
    const fs::path out = pathFromQString(folder);
    const SiteFiles site = publishedSite(league, weekFile);
    // An empty string from writeLeagueSite means every file was written.
    if (const std::string error = writeLeagueSite(out, site); !error.empty()) {
        prompter.message("The league's web pages could not be written: " + error, Title,
                         Icon::Exclamation);
        return false;
    }
    prompter.message(publishedMessage(fromQString(folder), site), Title, Icon::Information);
    return true;
}

} // namespace tolvane
