#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// Hover help that a switch turns on and off: each watched control takes its tip from a
// table (by objectName) when the mouse moves over it while the switch is on, and loses
// it while the switch is off. One event filter serves every control of a window.
//
//     auto *tips = new HoverTips([this] { return ajuda2->isChecked(); }, this);
//     tips->add(BitBtn1, "Gerar estatísticas por pedra \r\nindividual");
//     tips->watch(SpeedButton9);                  // its tip comes from the lookup
class HoverTips : public QObject {
    Q_OBJECT
public:
    using Switch = std::function<bool()>;
    using Lookup = std::function<QString(const QString &objectName)>;

    // Without a switch the tips are always on.
    explicit HoverTips(Switch on, QObject *parent = nullptr);
    explicit HoverTips(QObject *parent = nullptr) : HoverTips(Switch(), parent) {}

    bool isOn() const { return !m_on || m_on(); }
    // Consulted for names the table does not hold.
    void setLookup(Lookup lookup) { m_lookup = std::move(lookup); }

    // Watches the control and puts its tip in the table.
    void add(QWidget *control, const QString &tip);
    // Watches the control; its tip comes from the table or the lookup.
    void watch(QWidget *control);
    QString tip(const QString &objectName) const;

    // Every watched control's tip as the switch now says (for a switch that was just
    // turned, so a tip showing does not wait for the next move).
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(QWidget *control) const;

    Switch m_on;
    Lookup m_lookup;
    QHash<QString, QString> m_table;
    QList<QPointer<QWidget>> m_controls;
};
