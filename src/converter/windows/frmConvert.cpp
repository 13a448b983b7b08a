/*
 * Builds the converter window: a list of mounted volumes, a folder tree over the file system, the
 * old week files found in the chosen folder, and the list filled after a conversion. Choosing a
 * volume, clicking a folder or either browse button ends in setSourceFolder, which refills the
 * file list and enables Begin only when files are listed. beginConversion settles the destination,
 * asks before replacing a folder that holds current league files, runs convertLeague on every
 * listed file, shows the end message and closes the dialog with accept. Every question and message
 * goes through the prompter, so a test can answer them.
 */
#include "converter/windows/frmConvert.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "converter/ConvertWindowText.h"

namespace tolvane::upvane {

namespace {

// encodeName gives the bytes in the local file-name encoding, so a name outside ASCII reaches
// std::filesystem as the same path; decodeName turns names back for display.
fs::path toPath(const QString& folder) {
    return fs::path(QFile::encodeName(folder).toStdString());
}

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without auto-default, a focused button does not become the dialog's default, so Enter does
    // not press whichever button has focus.
    button->setAutoDefault(false);
    return button;
}

// Volumes that look removable: mounted under the usual places for media.
bool isRemovableMount(const QString& root) {
    // Only the root path is checked: "/media/usb" matches, "/home" does not, and "/mnt" alone does
    // not because of the trailing slash.
    return root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt/");
}

} // namespace

frmConvert::frmConvert(Options options, QWidget* parent, ConvertPrompter* prompter)
    : QDialog(parent), m_options(std::move(options)),
      m_ownPrompter(prompter ? nullptr : std::make_unique<QtConvertPrompter>(this)),
      m_prompter(prompter ? prompter : m_ownPrompter.get()) {
    setObjectName("frmConvert");
    setWindowTitle(QString::fromStdString(convertCaption(m_options.version.toStdString())));

    m_drives = new QComboBox(this);
    m_drives->setObjectName("Drive1");
    // Volumes that are not valid or not ready are skipped. Each item's data holds the root path,
    // while its text may add the display name, e.g. "/media/usb  [STICK]".
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        QString label = volume.rootPath();
        if (!volume.displayName().isEmpty() && volume.displayName() != volume.rootPath())
            label += "  [" + volume.displayName() + "]";
        m_drives->addItem(label, volume.rootPath());
    }

    m_folderModel = new QFileSystemModel(this);
    // Only folders are listed, "." and ".." left out. Rooting the model at the file system root
    // lets any folder be found by its path.
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setRootPath(QDir::rootPath());
    m_folders = new QTreeView(this);
    m_folders->setObjectName("Dir1");
    m_folders->setModel(m_folderModel);
    // Column 0 holds the name; every later column (size, type, date) is hidden.
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();

    m_files = new QListWidget(this);
    m_files->setObjectName("File1");
    m_files->setSelectionMode(QAbstractItemView::MultiSelection);
    m_converted = new QListWidget(this);
    m_converted->setObjectName("List1");

    m_browseRemovable = namedButton("Command1", "Browse Drive &A:", this);
    m_browseOldEdition = namedButton("Command2", "Browse C:\\&Program Files\\Tolvora", this);
    m_begin = namedButton("Command3", "&Begin Conversion", this);
    auto* cancel = namedButton("Command4", "&Cancel", this);
    auto* help = namedButton("Command5", "&Help", this);
    m_browseRemovable->setToolTip("Browse the first removable volume");
    m_browseOldEdition->setToolTip(m_options.oldEditionFolder);
    // Enabled only when the older edition's folder is set and exists, which the start-folder
    // choice below relies on.
    m_browseOldEdition->setEnabled(!m_options.oldEditionFolder.isEmpty() &&
                                   QDir(m_options.oldEditionFolder).exists());

    m_destination = namedLabel("Label4",
                               m_options.destination.isEmpty()
                                   ? QString("(chosen when the conversion begins)")
                                   : QDir::toNativeSeparators(m_options.destination),
                               this);

    auto* grid = new QGridLayout;
    grid->addWidget(namedLabel("Label5", "Source Drive or Folder", this), 0, 0);
    grid->addWidget(m_drives, 1, 0);
    grid->addWidget(m_folders, 2, 0, 3, 1);
    grid->addWidget(namedLabel("Label1", "Files To Be Convert", this), 0, 1);
    grid->addWidget(m_files, 1, 1, 2, 1);
    grid->addWidget(namedLabel("Label2", "Files Converted", this), 3, 1);
    grid->addWidget(m_converted, 4, 1);
    grid->addWidget(namedLabel("Label3", "Destination", this), 5, 0);
    grid->addWidget(m_destination, 5, 1);
    grid->addWidget(
        namedLabel("Label6", "Double Click folder to convert files to the Tolvane format", this), 6,
        0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_browseRemovable, m_browseOldEdition, m_begin, cancel, help})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(m_drives, &QComboBox::currentIndexChanged, this, &frmConvert::driveChanged);
    connect(m_folders, &QTreeView::activated, this,
            [this](const QModelIndex& index) { setSourceFolder(m_folderModel->filePath(index)); });
    connect(m_folders, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setSourceFolder(m_folderModel->filePath(index)); });
    connect(m_browseRemovable, &QPushButton::clicked, this, &frmConvert::browseRemovable);
    connect(m_browseOldEdition, &QPushButton::clicked, this, &frmConvert::browseOldEdition);
    connect(m_begin, &QPushButton::clicked, this, &frmConvert::beginConversion);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &frmConvert::showHelpText);

    QString start = m_options.startFolder;
    // The --source folder when it exists; else the older edition's folder when its button is
    // enabled; else the home folder.
    if (start.isEmpty() || !QDir(start).exists())
        start = m_browseOldEdition->isEnabled() ? m_options.oldEditionFolder : QDir::homePath();
    setSourceFolder(start);
}

void frmConvert::setSourceFolder(const QString& folder) {
    // A relative folder becomes absolute. When the model has no index for it, the tree keeps its
    // selection while the file list still follows m_source.
    m_source = QDir(folder).absolutePath();
    const QModelIndex index = m_folderModel->index(m_source);
    if (index.isValid()) {
        m_folders->setCurrentIndex(index);
        m_folders->scrollTo(index);
    }
    m_files->clear();
    for (const std::string& name : listOldWeekFiles(toPath(m_source)))
        m_files->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    // Every file starts selected, but beginConversion converts every listed item whatever the
    // selection.
    m_files->selectAll();
    m_begin->setEnabled(m_files->count() > 0);
}

void frmConvert::driveChanged(int index) {
    // The converted list belongs to the previous source, so it is emptied when the volume changes.
    m_converted->clear();
    const QString root = m_drives->itemData(index).toString();
    if (root.isEmpty()) return;
    setSourceFolder(root);
}

void frmConvert::browseRemovable() {
    // Repeats until a volume that looks removable is found or the user picks Cancel; each Retry
    // reads the mounted volumes again.
    for (;;) {
        for (int i = 0; i < m_drives->count(); ++i) {
            if (isRemovableMount(m_drives->itemData(i).toString())) {
                m_drives->setCurrentIndex(i);
                driveChanged(i);
                return;
            }
        }
        if (!m_prompter->askRetryCancel(windowTitle(), "Drive is not available or door is open"))
            return;
        // Retry: look at the volumes again.
        m_drives->blockSignals(true);
        m_drives->clear();
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady())
                m_drives->addItem(volume.rootPath(), volume.rootPath());
        m_drives->blockSignals(false);
    }
}

void frmConvert::browseOldEdition() {
    setSourceFolder(m_options.oldEditionFolder);
}

void frmConvert::beginConversion() {
    if (m_files->count() == 0) return;
    if (m_options.destination.isEmpty()) {
        // A cancelled folder dialog stops before anything is converted; a chosen folder is kept,
        // so later runs do not ask again.
        const QString chosen = m_prompter->chooseFolder("Destination", QDir::homePath());
        if (chosen.isEmpty()) return;
        m_options.destination = chosen;
        m_destination->setText(QDir::toNativeSeparators(chosen));
    }
    const fs::path destination = toPath(m_options.destination);
    ConversionOptions options;
    if (holdsCurrentLeagueFiles(destination)) {
        const QString question = "The folder " + QDir::toNativeSeparators(m_options.destination) +
                                 " already holds Tolvane league files.\n"
                                 "Replace them with the converted files? The files there now "
                                 "are moved into a dated folder inside it.";
        // The question defaults to No, and only Yes sets replaceExisting.
        if (!m_prompter->askYesNo(windowTitle(), question, false)) return;
        options.replaceExisting = true;
    }
    std::vector<std::string> files;
    for (int i = 0; i < m_files->count(); ++i)
        files.push_back(QFile::encodeName(m_files->item(i)->text()).toStdString());

    m_converted->clear();
    m_report = convertLeague(toPath(m_source), destination, files, options);
    // m_ran is set whatever the outcome; converted() is true only when it is set and every file
    // converted.
    m_ran = true;
    for (const std::string& name : m_report.converted)
        m_converted->addItem(QFile::decodeName(QByteArray::fromStdString(name)));

    m_prompter->message(windowTitle(), QString::fromStdString(conversionEndMessage(m_report)),
                        m_report.allConverted() ? ConvertPrompter::Icon::Information
                                                : ConvertPrompter::Icon::Warning);
    // The dialog closes even when some files failed; the icon above tells the two cases apart.
    accept();
}

void frmConvert::showHelpText() {
    m_prompter->message(windowTitle(), QString::fromStdString(convertHelpText()),
                        ConvertPrompter::Icon::None);
}

} // namespace tolvane::upvane
