#pragma once
// The help: numbered HTML topics in a window with the contents, a keyword search and the page.
// Every window's "&Help" button calls ShowHelpTopic with its topic number.

#include <QWidget>

#include "session/HelpIndex.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace tolvane {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `helpFolder` holds "topics.txt" (the index) and the topic files.
    explicit HelpWindow(const QString& helpFolder, QWidget* parent = nullptr);

    void showTopic(int number);
    void showContents();
    void showSearch(const QString& key);

    // The topic on show; 0 when none.
    int currentTopic() const { return m_current; }
    const HelpIndex& index() const { return m_index; }

private:
    void fillKeywords(const QString& key);

    QString m_folder;
    HelpIndex m_index;
    int m_current = 0;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_key = nullptr;
    QListWidget* m_keywords = nullptr;
    QTextBrowser* m_page = nullptr;
};

// Where the help topics are; the help window opens over `mainWindow` (or over the modal window
// that asks for help, so that it can be used while that window is open).
void InitHelp(const QString& helpFolder, QWidget* mainWindow);
// The help window, made on first use.
HelpWindow* helpWindow();
void ShowHelpTopic(int number);
void ShowHelpContents();
void SearchHelp();

} // namespace tolvane
