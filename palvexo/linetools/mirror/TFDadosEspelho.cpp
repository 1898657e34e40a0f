/*
 * Builds a small dialog with two line counts, one per list box, a check box and the buttons OK and
 * Cancelar. The constructor makes, names and wires the controls with the dialog as their parent,
 * so Qt deletes them with it. OK and Cancelar just end the dialog through accept and reject; the
 * counts stay in the spin edits.
 */
#include "TFDadosEspelho.h"
#include "StartupRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

TFDadosEspelho::TFDadosEspelho(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FDadosEspelho"));
    auto *grid = new QGridLayout(this);
    // The limits go in before the value, so 1 is already in range when it is set.
    auto spin = [this](const char *name) {
        auto *s = new Controls::SpinEdit(this);
        s->setObjectName(QLatin1String(name));
        s->setMinValue(1);
        s->setMaxValue(999999);
        s->setValue(1);
        return s;
    };
    SpinEdit1 = spin("SpinEdit1");
    SpinEdit2 = spin("SpinEdit2");
    grid->addWidget(new QLabel(QStringLiteral("Pegar"), this), 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("linhas do ListBox1 "), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("e"), this), 1, 0);
    grid->addWidget(SpinEdit2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("linhas do ListBox2"), this), 1, 2);
    CheckBox1 = new Controls::CheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    SpeedButton1 = new Controls::SpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    grid->addWidget(CheckBox1, 2, 0);
    grid->addWidget(SpeedButton1, 2, 1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = new Controls::Button(QStringLiteral("Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new Controls::Button(QStringLiteral("OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->onClick = [this] { reject(); };
    BitBtn2->onClick = [this] { accept(); };
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(233, 157);
}

// A factory is registered, not a dialog: static initialisation runs before main, when no
// QApplication exists yet to build a widget.
static const Startup::Registrar registerTFDadosEspelho(Startup::TFDadosEspelho, "TFDadosEspelho",
                                                       [] { return new TFDadosEspelho(); });
