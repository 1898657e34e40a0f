#include "DialogService.h"
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

// The dialogs a player sees: Qt's message boxes, input boxes and file dialogs.
namespace Dialogs {

namespace {

// The detail view's own words come from the system's language (an English "Folder",
// "15 Dec 2026"); these columns are said in Portuguese instead.
class PortugueseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(info.size());
        case 2:
            if (info.isDir())
                return QStringLiteral("Pasta");
            return info.suffix().isEmpty() ? QStringLiteral("Arquivo")
                                           : QStringLiteral("Arquivo ") + info.suffix().toUpper();
        default:
            return info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        }
    }
};

// Qt's sizes suit its English words: our columns ("Arquivo TXT", "Data de
// modificação") take the width of what they show, the names the rest, and the places on
// the left the width of their longest name ("Computador").
void showColumnsWhole(QFileDialog *dialog)
{
    if (auto *detail = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        detail->header()->setStretchLastSection(false);
        detail->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c <= 3; ++c)
            detail->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *split = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
    if (!places || !split || split->count() < 2)
        return;
    // Sized once the dialog is laid out and shown, with its places listed.
    class OnShow : public QObject {
    public:
        OnShow(QListView *places, QSplitter *split) : QObject(split), m_places(places), m_split(split) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                widenPlaces();
            return false;
        }

    private:
        void widenPlaces()
        {
            const int need = m_places->sizeHintForColumn(0) + 2 * m_places->frameWidth()
                             + m_places->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_places);
            QList<int> sizes = m_split->sizes();
            const int total = sizes.value(0) + sizes.value(1);
            if (sizes.value(0) >= need || total < 2 * need)
                return;
            sizes[1] = total - need;
            sizes[0] = need;
            m_split->setSizes(sizes);
        }
        QListView *m_places;
        QSplitter *m_split;
    };
    dialog->installEventFilter(new OnShow(places, split));
}

QPointer<QWidget> g_boxParent;

class WidgetService : public Service {
public:
    Answer show(const Shown &d, Icon icon, const QString &defaultText) override
    {
        QWidget *parent = g_boxParent ? g_boxParent.data() : QApplication::activeWindow();
        Answer a;
        switch (d.kind) {
        case Kind::Input: {
            bool ok = false;
            a.text = QInputDialog::getText(parent, d.caption, d.text, QLineEdit::Normal, defaultText, &ok);
            a.accepted = ok;
            a.button = ok ? Ok : Cancel;
            return a;
        }
        case Kind::OpenFile:
        case Kind::SaveFile: {
            // text carries the folder, buttons[0] the filter
            std::unique_ptr<QFileDialog> dialog(buildFileDialog(parent, d.kind == Kind::SaveFile, d.caption,
                                                                defaultText.isEmpty() ? d.text : defaultText,
                                                                d.buttons.value(0), d.askOverwrite,
                                                                d.addsExtension));
            if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
                a.text = dialog->selectedFiles().constFirst();
                a.filter = dialog->selectedNameFilter();
            }
            a.accepted = !a.text.isEmpty();
            a.button = a.accepted ? Ok : Cancel;
            return a;
        }
        default:
            break;
        }
        QMessageBox box(parent);
        box.setWindowTitle(d.caption);
        box.setText(screenText(d.text));
        switch (icon) {
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::None: break;
        }
        const StandardTexts &t = d.kind == Kind::MessageBox ? systemBoxTexts() : texts();
        const Buttons wanted = buttonsOfTexts(d.buttons, t);
        QList<QPair<QAbstractButton *, Button>> map;
        for (Button b : buttonsInOrder(wanted)) {
            const auto role = (b == No || b == Cancel || b == Abort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            map.append({box.addButton(t.buttonText(b), role), b});
        }
        if (map.isEmpty())
            map.append({box.addButton(t.ok, QMessageBox::AcceptRole), Ok});
        // Esc and the frame's close press Cancel, else No, else OK, as the player's other
        // programs do (Qt finds none where two buttons refuse). Enter presses the first
        // button, OK or Yes.
        const auto buttonFor = [&map](std::initializer_list<Button> preferred) -> QAbstractButton * {
            for (Button want : preferred)
                for (const auto &p : map)
                    if (p.second == want)
                        return p.first;
            return nullptr;
        };
        if (QAbstractButton *esc = buttonFor({Cancel, No, Ok}))
            box.setEscapeButton(esc);
        box.exec();
        a.button = Cancel;
        for (const auto &p : map)
            if (box.clickedButton() == p.first)
                a.button = p.second;
        a.accepted = a.button != Cancel;
        return a;
    }
};

// Linked whole into every program with widgets, so the widget service is the default.
const bool Registered = [] {
    setDefaultService([]() -> std::unique_ptr<Service> { return std::make_unique<WidgetService>(); });
    return true;
}();

} // namespace

BoxParent::BoxParent(QWidget *window)
    : m_previous(g_boxParent)
{
    g_boxParent = window;
}

BoxParent::~BoxParent()
{
    g_boxParent = m_previous;
}

QFileDialog *buildFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter, bool askOverwrite, bool addsExtension)
{
    auto *dialog = new QFileDialog(parent, caption, start, qtFilters(filter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new PortugueseFileColumns(dialog));
    showColumnsWhole(dialog);
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !askOverwrite);
        // A name typed without an extension takes the chosen filter's, before the
        // dialog asks about replacing the file.
        if (addsExtension) {
            dialog->setDefaultSuffix(filterSuffix(dialog->selectedNameFilter()));
            QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                             [dialog](const QString &f) { dialog->setDefaultSuffix(filterSuffix(f)); });
        }
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

} // namespace Dialogs
