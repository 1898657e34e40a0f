#pragma once
#include <QMainWindow>
#include <QMdiArea>

// The checking program's main window: the MDI frame of the check workbenches.
class TFRezezizovera : public QMainWindow {
    Q_OBJECT
public:
    explicit TFRezezizovera(QWidget *parent = nullptr);
    QMdiArea *mdiArea() const { return m_area; }

private:
    QMdiArea *m_area;
};

extern TFRezezizovera *FRezezizovera;
