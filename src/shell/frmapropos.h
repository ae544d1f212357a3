#pragma once

#include <QDialog>

// The About box; one shared window that OK, Enter or Escape hides.
class frmApropos : public QDialog {
    Q_OBJECT
public:
    explicit frmApropos(QWidget* parent = nullptr);
};
