#pragma once
#include "PartitionKinds.h"
#include <QDialog>
#include <QList>
#include <array>
#include <functional>

class QAbstractButton;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace Controls {
class SpeedButton;
class Button;
}

// The modal editor of one partition size: a 5 × 5 pad whose numbers go one after another
// into the 25 slots, grouped in boxes of the size; "Gravar" replaces the partition of the
// typed name. The eight sizes are thin classes of this design.
class PartitionEditor : public QDialog {
    Q_OBJECT
public:
    const Partitions::Kind &kind() const { return m_kind; }

    void FormCreate();
    void SpeedButton1Click(QAbstractButton *sender);
    void SetEditValue(QAbstractButton *sender);
    void FocusedNextEdit();
    void Edit1Exit(QLineEdit *sender);
    void bitBtnResetClick();
    void Button1Click();
    void FillRandomNumbers();
    void BitBtn1Click();
    bool GravarPedras();

    // The pad button of a number (1 … 25) and the slot s (from 0).
    Controls::SpeedButton *padButton(int number) const;
    QLineEdit *slot(int s) const { return m_slots[s]; }
    int slotPointer() const { return m_pointer; }
    // The slots' numbers, 0 for an empty slot.
    std::array<int, 25> positions() const;

    // The random fill's draws (0 … 24): the process-wide generator unless a test sets its own.
    std::function<int()> draw;

    QLineEdit *editNome;
    QGroupBox *GroupBox1;

protected:
    PartitionEditor(const Partitions::Kind &kind, QWidget *owner);

private:
    void build();

    const Partitions::Kind &m_kind;
    QList<Controls::SpeedButton *> m_pad;   // creation order
    QList<QLineEdit *> m_slots;
    int m_pointer = 0;
};

class TFrmMontaDuque : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaDuque(QWidget *owner);
};
class TFrmMontaTerno : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaTerno(QWidget *owner);
};
class TFrmMontaQuadra : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaQuadra(QWidget *owner);
};
class TFrmMontaQuina : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaQuina(QWidget *owner);
};
class TFrmMontaSena : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaSena(QWidget *owner);
};
class TFrmMontaOitavo : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaOitavo(QWidget *owner);
};
class TFrmMontaNono : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaNono(QWidget *owner);
};
class TFrmMontaDoze : public PartitionEditor {
    Q_OBJECT
public:
    explicit TFrmMontaDoze(QWidget *owner);
};

// A new editor of the kind's size owned by owner.
PartitionEditor *createPartitionEditor(const Partitions::Kind &kind, QWidget *owner);
