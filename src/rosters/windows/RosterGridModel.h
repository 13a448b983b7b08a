#pragma once
// One grid of the roster editor's session as a Qt table model: texts, captions, colours and
// edits go through the session (rosters/RosterEditModel.h); the model keeps nothing of its own.

#include <QAbstractTableModel>

#include "rosters/RosterEditModel.h"

namespace tolvane {

class RosterGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RosterGridModel(RosterEditModel& session, RosterGrid grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_session(session), m_grid(grid) {}

    RosterGrid grid() const { return m_grid; }
    RosterEditModel& session() { return m_session; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Toggle columns: the next value.
    bool toggle(const QModelIndex& index);
    // Every cell may have changed (an edit in another grid, a sort).
    void refresh();
    // Rows were reordered (a sort).
    void reset();

signals:
    // A cell was stored; other grids may show derived values.
    void edited();

private:
    RosterEditModel& m_session;
    RosterGrid m_grid;
};

} // namespace tolvane
