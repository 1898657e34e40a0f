/*
 * Lays out two read-only fields, one for the current and one for the new version; both start
 * empty, and filling them is left to whoever holds the dialog, through its public pointers.
 */
#include "Tfrm_aviso.h"
#include <QFormLayout>
#include <QLineEdit>

Tfrm_aviso::Tfrm_aviso(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_aviso"));
    setWindowTitle(QStringLiteral("Atualização"));
    EdtVersaoAtual = new QLineEdit(this);
    EdtVersaoAtual->setObjectName(QStringLiteral("EdtVersaoAtual"));
    EdtVersaoAtual->setReadOnly(true);
    EdtNovaVersao = new QLineEdit(this);
    EdtNovaVersao->setObjectName(QStringLiteral("EdtNovaVersao"));
    EdtNovaVersao->setReadOnly(true);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Versão atual:"), EdtVersaoAtual);
    form->addRow(QStringLiteral("Nova versão:"), EdtNovaVersao);
}
