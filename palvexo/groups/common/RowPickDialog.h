#pragma once
#include "Controls.h"

#include <QDialog>
#include <QList>
#include <vector>

class QLabel;

// What sets one row pick dialog apart.
struct RowPickDialogConfig {
    enum class OnShow { ResetAll, UntickKeepSpins, KeepAll };
    const char *className;
    const char *caption;
    int rows;
    const char *rowPrefix;              // "Linha " or "Q_"
    const char *tickAllName;            // nullptr: none
    const char *tickAllCaption;
    const char *clearName;
    const char *perRowName;
    const char *perRowCaption;          // "": a glyph of ours
    bool perRowHidden;
    const char *equalName;
    const char *equalCaption;
    bool equalHidden;
    bool hasPickMode;                   // PickMode and the two radios (card rows)
    OnShow onShow;
    const char *rowsLabel;
    const char *countLabel;
    int rowsPerBand;
    // The numbers of row k (1-based); empty: no number buttons.
    std::vector<int> (*numbersOfRow)(int row);
};

// A modal dialog asking how many numbers to mark in each row (quadra or card row) of a
// composite combiner's pad. It marks nothing itself: the caller shows the confirmation
// buttons it uses, runs it, and reads RowCounts / CommonCount / PickMode afterwards.
class RowPickDialog : public QDialog {
    Q_OBJECT
public:
    RowPickDialog(const RowPickDialogConfig &config, QWidget *parent = nullptr);

    const RowPickDialogConfig &config() const { return *m_config; }
    // 1-based: RowCounts(k) for row k; 0 for a row not chosen.
    int RowCount(int row) const { return row >= 1 && row <= int(m_rowCounts.size()) ? m_rowCounts[size_t(row - 1)] : 0; }
    const std::vector<int> &RowCounts() const { return m_rowCounts; }
    int CommonCount() const { return m_commonCount; }
    int PickMode() const { return m_pickMode; }
    // The most a row's count can be (the numbers in the row).
    int rowLimit(int row) const;

    Controls::CheckBox *rowBox(int row) const { return m_boxes.value(row - 1); }
    Controls::SpinEdit *rowSpin(int row) const { return m_spins.value(row - 1); }

    // Handlers.
    void tickAllClick();
    void clearSpinsClick();
    void perRowClick();
    void equalClick();
    void rb_iguaisClick();
    void RadioButton2Click();

    Controls::CheckBox *tickAll = nullptr;
    Controls::SpeedButton *clearSpins;
    Controls::SpeedButton *perRow;
    Controls::SpeedButton *equal;
    Controls::RadioButton *rb_iguais = nullptr;
    Controls::RadioButton *RadioButton2 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    const RowPickDialogConfig *m_config;
    QList<Controls::CheckBox *> m_boxes;
    QList<Controls::SpinEdit *> m_spins;
    std::vector<int> m_rowCounts;
    int m_commonCount = 0;
    int m_pickMode = 0;
};

const RowPickDialogConfig &rowPickDialogConfig(const char *className);

class Tfrm_pedra2_linha : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra2_linha(QWidget *parent = nullptr);
};
class Tfrm_pedra3_linha_lotofacil : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra3_linha_lotofacil(QWidget *parent = nullptr);
};
class Tfrm_pedra_linha_megasena : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra_linha_megasena(QWidget *parent = nullptr);
};
class Tfrm_pedra_linha_quina : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra_linha_quina(QWidget *parent = nullptr);
};
class Tfrm_pedra_linha_duplasena : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra_linha_duplasena(QWidget *parent = nullptr);
};
class Tfrm_pedra_linha_lotomania : public RowPickDialog {
    Q_OBJECT
public:
    explicit Tfrm_pedra_linha_lotomania(QWidget *parent = nullptr);
};

extern Tfrm_pedra2_linha *frm_pedra2_linha;
extern Tfrm_pedra3_linha_lotofacil *frm_pedra3_linha_lotofacil;
extern Tfrm_pedra_linha_megasena *frm_pedra_linha_megasena;
extern Tfrm_pedra_linha_quina *frm_pedra_linha_quina;
extern Tfrm_pedra_linha_duplasena *frm_pedra_linha_duplasena;
extern Tfrm_pedra_linha_lotomania *frm_pedra_linha_lotomania;
