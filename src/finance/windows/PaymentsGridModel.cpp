/*
 * Shows one team's payment rows of a PaymentsBook in a Qt table and passes cell edits back to the
 * book. The row list is a snapshot taken by setTeam or refresh, so changes made to the book
 * elsewhere show only after refresh. Every cell value is read from the book through its PaymentRow
 * at draw time; edits go to the book's setters, which may refuse them, and a kept edit redraws the
 * whole row and calls the changed hook.
 */
#include "finance/windows/PaymentsGridModel.h"

#include <QBrush>

#include "session/windows/Codec.h"
#include "store/Numbers.h"

namespace tolvane {

namespace {

QString money(Cents amount) {
    return toQString(formatCents(amount, "###.00"));
}

// The four sanction columns in their order, as FeesPaidIn codes: T this league, N not paid,
// O another league, L the local association.
constexpr int SanctionCodes[4] = {1, 0, 2, 3};

} // namespace

PaymentsGridModel::PaymentsGridModel(PaymentsBook& book, Prompter& prompter, QObject* parent)
    : QAbstractTableModel(parent), m_book(book), m_prompter(prompter) {}

// A code not in the table maps to the N column, so some box is always shown ticked.
int PaymentsGridModel::sanctionColumn(int feesPaidIn) {
    for (int k = 0; k < 4; ++k)
        if (SanctionCodes[k] == feesPaidIn) return SanctionT + k;
    return SanctionN;
}

void PaymentsGridModel::setTeam(int team) {
    beginResetModel();
    m_team = team;
    // The book is told the team before its rows are fetched, inside the reset so the view never
    // sees a half-changed model.
    m_book.showTeam(team);
    m_rows = m_book.rows(team);
    endResetModel();
}

void PaymentsGridModel::refresh() {
    beginResetModel();
    m_rows = m_book.rows(m_team);
    endResetModel();
}

int PaymentsGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PaymentsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PaymentsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return {};
    // A row outside the snapshot yields an empty value instead of reaching the book.
    const PaymentRow row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    // Only the name cell turns red; the other cells keep the default colour.
    if (role == Qt::ForegroundRole && column == Name && m_book.red(row)) return QBrush(Qt::red);
    if (role == Qt::TextAlignmentRole && column != Name)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::CheckStateRole && column >= SanctionT && column <= SanctionL)
        return sanctionColumn(m_book.feesPaidIn(row)) == column ? Qt::Checked : Qt::Unchecked;
    // Any role not handled above gets an empty value.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (column) {
    case Name:
        return toQString(m_book.name(row));
    case Charges:
        return toQString(m_book.chargeText(row));
    case Today:
        return money(m_book.paidToday(row));
    case ToDate:
        return money(m_book.paidToDate(row));
    case PlusMinus:
        return money(m_book.plusMinus(row));
    case Payoff:
        return money(m_book.payoff(row));
    case DatePaid: {
        const std::string date = m_book.datePaid(row);
        // An empty sanction date shows the NoDatePaid text.
        return toQString(date.empty() ? std::string(NoDatePaid) : date);
    }
    case Offset:
        return m_book.payOffset(row);
    default:
        return {};
    }
}

bool PaymentsGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) return false;
    const PaymentRow row = m_rows[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    bool done = false;
    if (role == Qt::CheckStateRole && column >= SanctionT && column <= SanctionL) {
        // Unticking a box is ignored and returns false, so the only way to clear a tick is to tick
        // another of the four columns.
        if (value.toInt() == Qt::Checked) {
            m_book.setFeesPaidIn(row, SanctionCodes[column - SanctionT]);
            done = true;
        }
    } else if (role == Qt::EditRole) {
        const std::string typed = fromQString(value.toString());
        switch (column) {
        case Today:
            // The book may refuse the amount through the prompter; a refusal returns false and
            // nothing is redrawn.
            done = m_book.setPaidToday(row, Cents::parse(typed), m_prompter);
            break;
        case ToDate:
            done = m_book.setPaidToDate(row, Cents::parse(typed), m_prompter);
            break;
        case DatePaid:
            m_book.setDatePaid(row, typed);
            done = true;
            break;
        case Offset:
            // The typed offset is read with Val and cut to an int, so "3.7" becomes 3.
            m_book.setPayOffset(row, static_cast<int>(Val(typed)));
            done = true;
            break;
        default:
            break;
        }
    }
    if (!done) return false;
    // The whole row is redrawn because one edit can change plus or minus, the payoff and the
    // ticked sanction column.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    // The hook is optional; when it is unset the edit is still kept.
    if (changed) changed();
    return true;
}

Qt::ItemFlags PaymentsGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case Today:
    case ToDate:
    case DatePaid:
    case Offset:
        // Name, charges, plus or minus and payoff are not editable.
        return f | Qt::ItemIsEditable;
    case SanctionT:
    case SanctionN:
    case SanctionO:
    case SanctionL:
        return f | Qt::ItemIsUserCheckable;
    default:
        return f;
    }
}

QVariant PaymentsGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers have text; a section outside the columns gets an empty
    // value.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const captions[ColumnCount] = {"Name",       "No. of Charges",
                                                      "Paid Today", "Paid to Date",
                                                      "+ or -",     "Season Payoff",
                                                      "T",          "N",
                                                      "O",          "L",
                                                      "Date Paid",  "Offset"};
    return section >= 0 && section < ColumnCount ? QString(captions[section]) : QVariant();
}

} // namespace tolvane
