/*
 * Shows numbered help topics in one shared window. The constructor reads topics.txt from the help
 * folder into a HelpIndex, lists the written topics in a contents list, offers a keyword search
 * and shows pages in a text browser. helpWindow() makes the window on first use and reparents it
 * to the active modal widget, or else to the main window recorded by InitHelp. ShowHelpTopic,
 * ShowHelpContents and SearchHelp all go through helpWindow(). InitHelp has to come before the
 * first use, because the folder is taken only when the window is made.
 */
#include "session/windows/HelpWindow.h"
#include "session/windows/Codec.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// Item data role that carries the topic number on the items of both lists.
constexpr int TopicRole = Qt::UserRole;

QString s_helpFolder;
QPointer<QWidget> s_mainWindow;
// A QPointer goes null when the window is deleted, for instance together with its parent, so
// helpWindow() then makes a new one.
QPointer<HelpWindow> s_help;

} // namespace

HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(helpFolder) {
    setObjectName("HelpWindow");
    setWindowTitle(tr("Tolvane Help"));
    QFile indexFile(m_folder + "/topics.txt");
    // A missing or unreadable index leaves m_index as default-constructed.
    if (indexFile.open(QIODevice::ReadOnly)) {
        const QByteArray index = indexFile.readAll(); // the index's bytes, as the core reads them
        m_index = HelpIndex::parse(std::string(index.constData(), std::size_t(index.size())));
    }

    m_tabs = new QTabWidget;
    m_tabs->setObjectName("HelpTabs");
    m_contents = new QListWidget;
    m_contents->setObjectName("HelpContents");
    // The contents and the search offer only the topics that are written: a topic number kept
    // for a window of a later version is not listed.
    for (const HelpTopic& t : m_index.topics()) {
        if (t.file.empty()) continue;
        auto* item = new QListWidgetItem(utf8ToQString(t.title), m_contents);
        item->setData(TopicRole, t.number);
    }
    auto* searchPage = new QWidget;
    m_key = new QLineEdit;
    m_key->setObjectName("HelpKey");
    m_key->setPlaceholderText(tr("Type a word to find"));
    m_keywords = new QListWidget;
    m_keywords->setObjectName("HelpKeywords");
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(m_key);
    searchLayout->addWidget(m_keywords);
    m_tabs->addTab(m_contents, tr("&Contents"));
    m_tabs->addTab(searchPage, tr("&Search"));

    m_page = new QTextBrowser;
    m_page->setObjectName("HelpPage");
    m_page->setSearchPaths({m_folder});
    m_page->setOpenExternalLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(860, 560);

    // Shared by both lists; a null item is ignored.
    auto openItem = [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(TopicRole).toInt());
    };
    connect(m_contents, &QListWidget::itemActivated, this, openItem);
    connect(m_contents, &QListWidget::itemClicked, this, openItem);
    connect(m_keywords, &QListWidget::itemActivated, this, openItem);
    connect(m_keywords, &QListWidget::itemClicked, this, openItem);
    connect(m_key, &QLineEdit::textChanged, this, &HelpWindow::fillKeywords);
    // Enter in the key box opens the first keyword found, if there is one.
    connect(m_key, &QLineEdit::returnPressed, this, [this] {
        if (m_keywords->count() > 0) showTopic(m_keywords->item(0)->data(TopicRole).toInt());
    });
    // Fills the keyword list for an empty key at start; what an empty search yields is up to
    // HelpIndex::search.
    fillKeywords({});
}

void HelpWindow::fillKeywords(const QString& key) {
    m_keywords->clear();
    for (const HelpKeyword& k : m_index.search(utf8FromQString(key))) {
        const HelpTopic* topic = m_index.find(k.topic);
        // Keywords that point to an unknown or unwritten topic are dropped, matching the contents
        // list.
        if (!topic || topic->file.empty()) continue;
        auto* item = new QListWidgetItem(utf8ToQString(k.keyword), m_keywords);
        item->setData(TopicRole, k.topic);
    }
}

void HelpWindow::showTopic(int number) {
    // Recorded even when the topic has no page, so currentTopic() reports the number that was
    // asked for.
    m_current = number;
    const HelpTopic* topic = m_index.find(number);
    // The file must also exist on disk; otherwise a generated page stands in, given the number and
    // the title when the topic is known.
    if (topic && !topic->file.empty() &&
        QFile::exists(m_folder + "/" + fileNameToQString(topic->file))) {
        m_page->setSource(QUrl::fromLocalFile(m_folder + "/" + fileNameToQString(topic->file)));
    } else {
        m_page->setHtml(utf8ToQString(unwrittenTopicHtml(number, topic ? topic->title : "")));
    }
    // Selects the topic's row when it is listed; an unlisted topic leaves the selection as it was.
    for (int i = 0; i < m_contents->count(); ++i)
        if (m_contents->item(i)->data(TopicRole).toInt() == number) m_contents->setCurrentRow(i);
    // Brings the window forward even when it is already open.
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContents() {
    // Tab 0 is the contents and tab 1 the search, in the order the constructor adds them.
    m_tabs->setCurrentIndex(0);
    showTopic(HelpContentsTopic);
}

void HelpWindow::showSearch(const QString& key) {
    m_tabs->setCurrentIndex(1);
    m_key->setText(key);
    // setText refills through textChanged only when the text changes, so this explicit call
    // refills the list even when the key is unchanged.
    fillKeywords(key);
    m_key->setFocus();
    show();
    raise();
    activateWindow();
}

void InitHelp(const QString& helpFolder, QWidget* mainWindow) {
    s_helpFolder = helpFolder;
    s_mainWindow = mainWindow;
}

HelpWindow* helpWindow() {
    // A modal window blocks every window but its own children, so the help opens as a child of
    // the modal window that asks for it.
    QWidget* owner = QApplication::activeModalWidget();
    // With no modal window the help belongs to the main window; when that is null too, the help
    // becomes a top-level window.
    if (!owner) owner = s_mainWindow;
    if (!s_help)
        s_help = new HelpWindow(s_helpFolder, owner);
    else if (s_help->parentWidget() != owner)
        s_help->setParent(owner, Qt::Window);
    return s_help;
}

void ShowHelpTopic(int number) {
    helpWindow()->showTopic(number);
}
void ShowHelpContents() {
    helpWindow()->showContents();
}
void SearchHelp() {
    helpWindow()->showSearch({});
}

} // namespace tolvane
