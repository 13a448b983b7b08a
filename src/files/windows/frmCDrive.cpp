/*
 * Dialog for choosing where a backup goes or a restore comes from. The combo box holds the home
 * folder and each ready volume, with the root path as item data; choosing one re-roots the tree
 * over a shared QFileSystemModel and disables OK until an item is current. ok() turns the current
 * item into a BackupPlace. For a restore it flags a chosen ".zip" file; for a backup it takes the
 * folder itself or, with Check1 ticked, the folder joined with zipName. choosePlace runs the
 * dialog modally and returns nothing on cancel.
 */
#include "files/windows/frmCDrive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "files/ZipBackup.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"

namespace tolvane {

namespace {

const char* BackupHint =
    "Click on the Drive or Drive and and click OK or if backing up to another directory, double "
    "click on the Directory you wish to back up your league from and click OK";
const char* RestoreHint =
    "Click on the Drive or Drive and and click OK or if restoring to another directory, double "
    "click on the Directory you wish to back up your league from and click OK";

std::string pathOf(const QString& path) {
    // Goes through fileNameFromQString so the path reaches fs::path in the file-name encoding.
    return fileNameFromQString(path);
}

} // namespace

frmCDrive::frmCDrive(CopyDirection direction, const std::string& zipName, QWidget* parent)
    : QDialog(parent), m_direction(direction), m_zipName(zipName) {
    bool restore = direction == CopyDirection::Restore;
    setObjectName("frmCDrive");
    setWindowTitle(restore ? RestoreCaption : BackupCaption);

    // The home folder first, then every mounted volume (removable media included).
    m_volumes = new QComboBox;
    m_volumes->setObjectName("Drive1");
    // Item data holds the root path; the label shown may differ from it.
    m_volumes->addItem(QDir::homePath(), QDir::homePath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Volumes that are not valid or not ready are left out, such as a drive with no media in
        // it.
        if (!v.isValid() || !v.isReady()) continue;
        // The display name is shown with the root in parentheses, unless the two are the same.
        QString label = v.displayName() == v.rootPath()
                            ? v.rootPath()
                            : v.displayName() + "  (" + v.rootPath() + ")";
        m_volumes->addItem(label, v.rootPath());
    }

    m_model = new QFileSystemModel(this);
    // An empty root path lets the model hand out indexes under any volume chosen later.
    m_model->setRootPath(QString());
    if (restore) {
        m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
        // AllDirs keeps every folder visible despite the name filters; only these three spellings
        // of the extension are listed.
        m_model->setNameFilters({"*.zip", "*.ZIP", "*.Zip"});
        // Files that fail the filters are hidden rather than shown greyed.
        m_model->setNameFilterDisables(false);
    } else {
        // A backup lists folders only.
        m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    }
    m_folders = new QTreeView;
    m_folders->setObjectName("Dir1");
    m_folders->setModel(m_model);
    // Size, type and date columns are hidden, leaving only the names.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_folders->hideColumn(c);
    m_folders->header()->hide();

    auto* hint = new QLabel(restore ? RestoreHint : BackupHint);
    hint->setObjectName("Label1");
    hint->setWordWrap(true);
    m_zip = new QCheckBox(QString("Into one .zip file (%1)").arg(fileNameToQString(m_zipName)));
    m_zip->setObjectName("Check1");
    // The one-archive choice is offered only for a backup.
    m_zip->setVisible(!restore);

    DialogButtonRow buttons = makeDialogButtons(this,
                                                {{"Command1", "&OK", [this] { ok(); }, true},
                                                 {"Command2", "&Cancel", [this] { reject(); }},
                                                 helpButton("Command3", HelpTopicNo::ChooseDrive)},
                                                ButtonPlacement::Column);
    m_ok = buttons.buttons[0];
    m_ok->setEnabled(false);

    auto* left = new QVBoxLayout;
    left->addWidget(m_volumes);
    left->addWidget(m_folders, 1);
    left->addWidget(hint);
    left->addWidget(m_zip);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons.layout);
    resize(520, 440);

    connect(m_volumes, &QComboBox::currentIndexChanged, this, &frmCDrive::volumeChosen);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { m_ok->setEnabled(current.isValid()); });
    // The combo box was already at index 0 before the connect, so the first root is set by hand.
    volumeChosen(0);
}

void frmCDrive::volumeChosen(int index) {
    QString root = m_volumes->itemData(index).toString();
    m_folders->setRootIndex(m_model->index(root));
    // Clearing the current item disables OK, so nothing from the previous volume can be accepted.
    m_folders->setCurrentIndex(QModelIndex());
    m_ok->setEnabled(false);
}

void frmCDrive::choose(const QString& path) {
    QModelIndex index = m_model->index(path);
    // A path the model does not know is ignored.
    if (!index.isValid()) return;
    // The parent folder becomes the root so the chosen item is visible; setting it current enables
    // OK through currentChanged.
    m_folders->setRootIndex(m_model->index(QFileInfo(path).absolutePath()));
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index);
}

void frmCDrive::ok() {
    QModelIndex index = m_folders->currentIndex();
    if (!index.isValid()) return;
    QString path = m_model->filePath(index);
    BackupPlace place;
    if (m_direction == CopyDirection::Restore) {
        place.path = pathOf(path);
        // A restore from a folder, or from a file that is not a ".zip", gives zip false.
        place.zip = !m_model->isDir(index) && isZipBackupName(place.path);
    } else if (m_zip->isChecked()) {
        // For example, the folder "/media/usb" with zipName "Smith.zip" gives
        // "/media/usb/Smith.zip".
        place.path = fs::path(pathOf(path)) / m_zipName;
        place.zip = true;
    } else {
        place.path = pathOf(path);
    }
    // m_place is set before accept(), so place() has it once exec() returns.
    m_place = place;
    accept();
}

std::optional<BackupPlace> frmCDrive::choosePlace(CopyDirection direction,
                                                  const std::string& zipName, QWidget* parent) {
    frmCDrive window(direction, zipName, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.place();
}

} // namespace tolvane
