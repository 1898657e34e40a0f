#pragma once
#include <QDialog>

class QLineEdit;

// The update notice: the current and the new version. Created at start-up and kept
// hidden; nothing shows it.
class Tfrm_aviso : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_aviso(QWidget *parent = nullptr);

    QLineEdit *EdtVersaoAtual;
    QLineEdit *EdtNovaVersao;
};
