/*
 * Implements the users grid: a caption label over a QTableWidget whose rows match m_rows one for
 * one, plus a trailing starred blank row for a new profile. Loading replaces everything. An edit
 * updates the matching row and marks it changed. Delete removes the selected rows and moves those
 * with a key of zero or more into m_deleted. Signals are blocked while rows are built, so only
 * user edits reach cellChanged.
 */
#include "reference/screens/usersgrid.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

UsersGrid::UsersGrid(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setAutoFillBackground(true);
    m_caption->setBackgroundRole(QPalette::Mid);
    m_caption->setMargin(3);
    // One column per userlist column; rows are added as they are loaded.
    m_table = new QTableWidget(0, int(reference::userlist::columns().size()), this);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    layout->addWidget(m_caption);
    layout->addWidget(m_table);

    auto* effacer = new QAction(m_table);
    effacer->setObjectName(QStringLiteral("actEffacerLigne"));
    effacer->setShortcut(QKeySequence::Delete);
    // WidgetShortcut limits the Delete shortcut to when the table itself has focus, not any other
    // widget.
    effacer->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(effacer);
    connect(effacer, &QAction::triggered, this, &UsersGrid::effacerSelection);
    connect(m_table, &QTableWidget::itemChanged, this, &UsersGrid::cellChanged);
}

void UsersGrid::setCaption(const QString& caption) { m_caption->setText(caption); }
QString UsersGrid::caption() const { return m_caption->text(); }

void UsersGrid::setColumnTitle(int column, const QString& title)
{
    m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
}

void UsersGrid::charger(const QVector<reference::userlist::UserRow>& rows)
{
    // Blocked so that filling the cells does not run cellChanged and mark every loaded row as
    // changed.
    const QSignalBlocker blocker(m_table);
    m_rows.clear();
    m_deleted.clear();
    m_table->setRowCount(0);
    for (const reference::userlist::UserRow& row : rows) {
        m_rows << row;
        const int r = m_table->rowCount();
        m_table->insertRow(r);
        // An empty header item leaves loaded rows unstarred; only the blank row shows *.
        m_table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
        for (int c = 0; c < row.values.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(row.values[c]));
    }
    // The starred row is always added last, which keeps m_rows and the table at the same count and
    // the same indices.
    ajouterLigneVide();
    m_table->resizeColumnsToContents();
}

void UsersGrid::ajouterLigneVide()
{
    const QSignalBlocker blocker(m_table);
    reference::userlist::UserRow blank;
    blank.values = QStringList(reference::userlist::columns().size(), QString());
    m_rows << blank;
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    m_table->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("*")));
}

void UsersGrid::cellChanged(QTableWidgetItem* item)
{
    // Indexing m_rows by the table row relies on both holding the same rows in the same order.
    reference::userlist::UserRow& row = m_rows[item->row()];
    row.values[item->column()] = item->text();
    row.changed = true;
    // Typing into the starred row makes it a new profile and offers another.
    if (item->row() == m_table->rowCount() - 1 && !row.isBlank()) {
        m_table->verticalHeaderItem(item->row())->setText(QString());
        ajouterLigneVide();
    }
}

// Selected rows are collected, except the last (starred) row, and removed from the highest index
// down so earlier removals do not shift the rows still to go. Example: with rows 1 and 3 selected,
// row 3 is removed, then row 1. Rows with a negative key are dropped with no record in m_deleted.
void UsersGrid::effacerSelection()
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        if (index.row() < m_table->rowCount() - 1)
            rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int r : rows) {
        if (m_rows[r].key >= 0)
            m_deleted << m_rows[r];
        m_rows.removeAt(r);
        m_table->removeRow(r);
    }
}

int UsersGrid::prendreConflit(const store::ConflictError& conflict)
{
    // Works on the grid's own m_rows and m_deleted.
    return reference::userlist::takeConflict(m_rows, m_deleted, conflict);
}

// Column 0 is the name column. Scrolling and focusing bring the row into view and ready for
// typing.
void UsersGrid::montrerLigne(int row)
{
    m_table->setCurrentCell(row, 0);
    m_table->scrollTo(m_table->model()->index(row, 0));
    m_table->setFocus();
}
