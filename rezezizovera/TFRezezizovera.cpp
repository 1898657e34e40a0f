#include "TFRezezizovera.h"

TFRezezizovera *FRezezizovera = nullptr;

TFRezezizovera::TFRezezizovera(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FRezezizovera"));
    setWindowTitle(QStringLiteral("Rezezizovera"));
    setCentralWidget(m_area);
    setMinimumSize(788, 617);
    FRezezizovera = this;
}
