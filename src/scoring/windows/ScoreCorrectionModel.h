#pragma once
// The grid of the score-correction windows over a ScoreCorrection: one row per week file, the
// columns and their two heading lines as the correction gives them. The row being corrected is
// yellow; the later rows the differences reach are light blue and show what they will hold.
#include <QAbstractTableModel>
#include <functional>

#include "scoring/ScoreCorrection.h"

namespace tolvane {

class ScoreCorrectionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScoreCorrectionModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The correction shown (nullptr: an empty grid); the model reads it on every call.
    void setCorrection(ScoreCorrection* correction);
    ScoreCorrection* correction() const { return m_correction; }
    // Called after every cell typed (the window enables OK and fixes the list).
    std::function<void()> edited;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    ScoreCorrection* m_correction = nullptr;
};

} // namespace tolvane
