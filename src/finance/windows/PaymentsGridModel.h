#pragma once
// The payments page's grid: one team's rows of the payments window's working copy. Today's
// payment, paid to date, the sanction date and the payment offset are typed in; the four sanction
// columns (T, N, O, L) are ticked, one of them at a time. Names of bowlers who bowled no pins
// this week show red; empty slots and placeholders are rows the view hides.

#include <QAbstractTableModel>
#include <functional>

#include "finance/Payments.h"

namespace tolvane {

class PaymentsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Name,
        Charges,
        Today,
        ToDate,
        PlusMinus,
        Payoff,
        SanctionT,
        SanctionN,
        SanctionO,
        SanctionL,
        DatePaid,
        Offset,
        ColumnCount
    };

    PaymentsGridModel(PaymentsBook& book, Prompter& prompter, QObject* parent = nullptr);

    void setTeam(int team);
    int team() const { return m_team; }
    const std::vector<PaymentRow>& rows() const { return m_rows; }
    // The book changed outside the grid (settings, initialize): every cell again.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Called after a cell changed the book (the totals under the grid follow).
    std::function<void()> changed;

    // The sanction column of a FeesPaidIn code and back.
    static int sanctionColumn(int feesPaidIn);

private:
    PaymentsBook& m_book;
    Prompter& m_prompter;
    int m_team = 0;
    std::vector<PaymentRow> m_rows;
};

} // namespace tolvane
