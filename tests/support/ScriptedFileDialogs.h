#pragma once
// File dialogs for window tests: while one of these is alive it answers every file dialog of the
// program from its queue (an empty answer cancels) and records what each dialog was asked.
// A dialog that finds the queue empty is cancelled and counted as unexpected.

#include <QString>
#include <deque>
#include <vector>

#include "session/windows/FileDialogs.h"

namespace tolvane::test {

class ScriptedFileDialogs : public FileDialogs {
public:
    struct Asked {
        QString kind; // "open", "save" or "folder"
        QString caption;
        QString proposed; // the folder, or the file proposed
        QString filter;
    };

    ScriptedFileDialogs() : m_previous(setFileDialogs(this)) {}
    ~ScriptedFileDialogs() override { setFileDialogs(m_previous); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // The next dialog chooses `path` (an empty path cancels it), with `filter` as the filter the
    // user picked in a save dialog.
    void setNextFileName(const QString& path, const QString& filter = {}) {
        m_answers.push_back({path, filter});
    }

    const std::vector<Asked>& asked() const { return m_asked; }
    bool allAnswered() const { return m_answers.empty() && m_unexpected == 0; }

    QString openFileName(QWidget*, const QString& caption, const QString& folder,
                         const QString& filter) override {
        m_asked.push_back({"open", caption, folder, filter});
        return next().path;
    }
    QString saveFileName(QWidget*, const QString& caption, const QString& proposed,
                         const QString& filter, QString* selectedFilter) override {
        m_asked.push_back({"save", caption, proposed, filter});
        const Answer a = next();
        if (selectedFilter) *selectedFilter = a.filter;
        return a.path;
    }

    QString existingFolder(QWidget*, const QString& caption, const QString& start) override {
        m_asked.push_back({"folder", caption, start, {}});
        return next().path;
    }

private:
    struct Answer {
        QString path;
        QString filter;
    };
    Answer next() {
        if (m_answers.empty()) {
            ++m_unexpected;
            return {};
        }
        Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }

    FileDialogs* m_previous;
    std::deque<Answer> m_answers;
    std::vector<Asked> m_asked;
    int m_unexpected = 0;
};

} // namespace tolvane::test
