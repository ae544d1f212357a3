#pragma once

#include "reference/userlist.h"

#include <QFrame>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

// The grid of user profiles: a caption bar over a table whose last, starred row
// takes a new profile. Edits and deletions stay in memory until they are saved.
class UsersGrid : public QFrame {
    Q_OBJECT
public:
    explicit UsersGrid(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setColumnTitle(int column, const QString& title);
    QTableWidget* table() const { return m_table; }

    void charger(const QVector<reference::userlist::UserRow>& rows);
    // The rows as they now stand, the starred row included while blank.
    const QVector<reference::userlist::UserRow>& lignes() const { return m_rows; }
    const QVector<reference::userlist::UserRow>& effaces() const { return m_deleted; }
    // Takes in a refused save's conflict; the row concerned, or -1.
    int prendreConflit(const store::ConflictError& conflict);
    // Drops the selected rows; the starred row stays.
    void effacerSelection();
    // Puts the cursor on the name of that row.
    void montrerLigne(int row);

private:
    void cellChanged(QTableWidgetItem* item);
    void ajouterLigneVide();

    QLabel* m_caption;
    QTableWidget* m_table;
    QVector<reference::userlist::UserRow> m_rows;
    QVector<reference::userlist::UserRow> m_deleted;
};
