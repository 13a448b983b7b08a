#include "league/windows/frmLoadData.h"

#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windows/HelpWindow.h"
#include "store/LeagueFolder.h"

namespace tolvane {

namespace {
constexpr int HelpTopicLoadData = 4810;
}

frmLoadData::frmLoadData(const Session& session, Prompter& prompter, QWidget* parent,
                         WeekTools tools)
    : QDialog(parent), m_prompter(prompter), m_folder(session.leagueFolderPath()),
      m_tools(std::move(tools)), m_files(listWeekFiles(m_folder)) {
    setObjectName("frmLoadData");
    setWindowTitle("Load Data");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* folder =
        new QLineEdit(QFile::decodeName(QByteArray::fromStdString(session.LeagueFolder)));
    folder->setObjectName("Text1");
    folder->setReadOnly(true);
    folder->setFocusPolicy(Qt::NoFocus);

    m_list = new QListWidget;
    m_list->setObjectName("File1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    fillList();
    m_list->installEventFilter(this);

    m_selected = new QLabel;
    m_selected->setObjectName("Label1");

    auto* load = new QPushButton("&Load");
    load->setObjectName("Command1");
    load->setDefault(true);
    auto* cancel = new QPushButton("&Cancel");
    cancel->setObjectName("Command2");
    // Rename is offered once an entry is clicked.
    m_rename = new QPushButton("Rename file");
    m_rename->setObjectName("Command3");
    m_rename->setAutoDefault(false);
    m_rename->setEnabled(false);
    auto* preview = new QPushButton("&Preview");
    preview->setObjectName("Command4");
    preview->setAutoDefault(false);
    preview->setEnabled(static_cast<bool>(m_tools.preview));
    if (!m_tools.rename) m_rename->setToolTip("Renaming a week file is not available here.");
    if (!m_tools.preview) preview->setToolTip("Previewing a week is not available here.");
    auto* help = new QPushButton("&Help");
    help->setObjectName("Command5");
    help->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {load, cancel, m_rename, preview, help})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(folder);
    left->addWidget(m_list);
    left->addWidget(m_selected);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(420, 340);

    connect(load, &QPushButton::clicked, this, &frmLoadData::load);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmLoadData::load);
    connect(m_list, &QListWidget::currentRowChanged, this, &frmLoadData::showSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicLoadData); });
    connect(m_list, &QListWidget::itemClicked, this,
            [this] { m_rename->setEnabled(static_cast<bool>(m_tools.rename)); });
    connect(m_rename, &QPushButton::clicked, this, &frmLoadData::renameSelected);
    connect(preview, &QPushButton::clicked, this, &frmLoadData::previewSelected);

    // The latest week is the last name in sorted order.
    if (m_list->count() > 0) m_list->setCurrentRow(m_list->count() - 1);
    m_list->setFocus();
}

void frmLoadData::fillList() {
    m_list->clear();
    for (const std::string& f : m_files)
        m_list->addItem(QFile::decodeName(QByteArray::fromStdString(f)));
}

void frmLoadData::renameSelected() {
    int row = m_list->currentRow();
    if (!m_tools.rename || row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_tools.rename(m_files[static_cast<std::size_t>(row)]);
    m_files = listWeekFiles(m_folder);
    fillList();
    if (m_list->count() > 0) m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    m_rename->setEnabled(false);
}

void frmLoadData::previewSelected() {
    int row = m_list->currentRow();
    if (!m_tools.preview || row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_tools.preview(m_files[static_cast<std::size_t>(row)]);
}

int frmLoadData::exec() {
    if (m_files.empty()) {
        m_prompter.message("No Files were found");
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool frmLoadData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            load();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoadData::showSelected() {
    QListWidgetItem* item = m_list->currentItem();
    m_selected->setText(item ? item->text().toUpper() : QString());
}

void frmLoadData::load() {
    int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_files.size())) return;
    m_chosen = m_files[static_cast<std::size_t>(row)];
    accept();
}

std::optional<std::string> frmLoadData::choose(const Session& session, Prompter& prompter,
                                               QWidget* parent, WeekTools tools) {
    frmLoadData window(session, prompter, parent, std::move(tools));
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.chosen();
}

} // namespace tolvane
