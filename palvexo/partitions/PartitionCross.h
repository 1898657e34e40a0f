#pragma once
#include "PartitionKinds.h"
#include <QList>
#include <QPointer>
#include <QWidget>

class PartitionStatistics;
class QComboBox;
class QLabel;
class QLineEdit;
class SortedListView;
namespace Controls {
class Button;
}

// The cross table of one partition size: for the chosen group, how often it came out
// whole together with each other group over the statistics window's range, and the
// chosen group's own figures in three sentences. Opened only by the statistics window
// of its size (the hand-over below), owned by it. Eight thin classes of one design.
class PartitionCross : public QWidget {
    Q_OBJECT
public:
    struct Member {
        const char *kind;
        const char *windowClass;
        const char *caption;
        const char *comboLabel;
        const char *groupColumn;
        const char *subject;   // sentences 1 and 2
        const char *lead;      // sentence 3
        int clientWidth, clientHeight;
        bool hasFormShow;      // Duque and Terno: their own first status line
    };
    static const Member *member(const QString &kind);

    const Partitions::Kind &kind() const { return m_kind; }
    const Member &memberRow() const { return m_member; }
    PartitionStatistics *statistics() const { return m_stats; }

    // The statistics window's selected row opens (or fronts) the cross window of its size.
    static PartitionCross *handOver(PartitionStatistics *stats);
    // A new cross window of the kind's size.
    static PartitionCross *create(const Partitions::Kind &kind, QWidget *owner);

    void FormShow();
    void ComboBox1Change();
    void ListView1ColumnClick(int column);
    void BitBtn1Click();   // "ÍMPRIMIR"
    void BitBtn2Click();   // "LIMPAR"
    void Button1Click();   // "FECHAR"

    QList<QLineEdit *> NumberBoxes;
    QComboBox *ComboBox1;
    QLineEdit *Edit1, *Edit2;
    QLabel *Label1, *Label2, *Label3, *Label7;
    SortedListView *ListView1;
    Controls::Button *BitBtn1, *BitBtn2, *Button1;

protected:
    PartitionCross(const Partitions::Kind &kind, QWidget *owner);
    void showEvent(QShowEvent *e) override;

private:
    void build();

    const Partitions::Kind &m_kind;
    const Member &m_member;
    QPointer<PartitionStatistics> m_stats;
    bool m_shown = false;
};

class TfrmEstatPDGeralLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPDGeralLotom(QWidget *owner);
};

class TfrmEstatPTIndLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPTIndLotom(QWidget *owner);
};

class TfrmEstatPQIndLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPQIndLotom(QWidget *owner);
};

class TfrmEstatPQuinaIndLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPQuinaIndLotom(QWidget *owner);
};

class TfrmEstatPSenaIndLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPSenaIndLotom(QWidget *owner);
};

class TfrmEstatPOitavoIndLotom : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPOitavoIndLotom(QWidget *owner);
};

class TfrmEstatPNonoInd : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPNonoInd(QWidget *owner);
};

class TfrmEstatPDozeInd : public PartitionCross {
    Q_OBJECT
public:
    explicit TfrmEstatPDozeInd(QWidget *owner);
};
