/*
 * Builds the appearance window and carries a choice of skin or wallpaper to the main window and
 * then to conf.ini. The constructor lays out the widgets and finishes with the start values from
 * DM; after that, clicks drive everything. Picking a file only changes the small preview, while
 * the two buttons apply the selected file through Frm_texto and store its name. A file the main
 * window refuses is reported and not stored, so conf.ini keeps the earlier choice. DM and
 * Frm_texto may both be null, and the steps that need them are then skipped.
 */
#include "TFrm_configuracoes.h"
#include "ConfIni.h"
#include "Controls.h"
#include "DialogService.h"
#include "FolderFileLists.h"
#include "GuardedApplication.h"
#include "IniFile.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const ToolWindowClass<TFrm_configuracoes> registerTFrm_configuracoes;

// The choice shows at once; a conf.ini that cannot be written would silently bring the
// old one back at the next start, so the player is told.
void tellNotStored(const QString &what)
{
    // The text agrees with a feminine singular subject, so callers pass phrases such as "A nova
    // aparência". Both values go to one arg call, which replaces the markers in a single pass: a
    // path that itself contains "%1" is shown unchanged.
    Dialogs::errorBox(QStringLiteral("%1 foi aplicada, mas não pôde ser guardada no arquivo %2: o arquivo ou a pasta "
                                     "não aceitam gravação (protegidos contra gravação ou disco cheio). Na próxima "
                                     "abertura do programa volta a anterior.")
                          .arg(what, QDir::toNativeSeparators(ConfIni::path())));
}
} // namespace

TFrm_configuracoes::TFrm_configuracoes(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Frm_configuracoes"));
    setWindowTitle(QStringLiteral("Configurar a aplicação"));
    setFixedSize(855, 474);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    // The window has a fixed size, so the content widget follows the viewport's size and scroll
    // bars appear when the layout needs more room.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *grid = new QGridLayout(content);

    auto *skinBox = new QGroupBox(content);
    auto *skinGrid = new QGridLayout(skinBox);
    dlb_skin = new FolderList(skinBox);
    dlb_skin->setObjectName(QStringLiteral("dlb_skin"));
    flb_skin = new FileList(skinBox);
    flb_skin->setObjectName(QStringLiteral("flb_skin"));
    flb_skin->setMask(QStringLiteral("*.SKN"));
    flb_skin->setToolTip(QStringLiteral("Escolha um Skin e click no botão ao lado"));
    dlb_skin->setFileList(flb_skin);
    Button2 = new Controls::Button(QStringLiteral("Modificar a Aparência do Software"), skinBox);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->onClick = [this] { Button2Click(); };
    skinGrid->addWidget(dlb_skin, 0, 0);
    skinGrid->addWidget(flb_skin, 0, 1);
    skinGrid->addWidget(Button2, 0, 2, Qt::AlignTop);
    grid->addWidget(skinBox, 0, 0, 1, 2);

    auto *imageBox = new QGroupBox(QStringLiteral("Mudar Imagem de Fundo"), content);
    auto *imageGrid = new QGridLayout(imageBox);
    DriveComboBox1 = new QComboBox(imageBox);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setToolTip(QStringLiteral("Escolha um Driver aonde guarda suas imagens"));
    for (const QFileInfo &d : QDir::drives())
        DriveComboBox1->addItem(d.absolutePath());
    dlb_papelparede = new FolderList(imageBox);
    dlb_papelparede->setObjectName(QStringLiteral("dlb_papelparede"));
    dlb_papelparede->setToolTip(QStringLiteral("Escolha um local que guarda suas imagens"));
    flb_papelparede = new FileList(imageBox);
    flb_papelparede->setObjectName(QStringLiteral("flb_papelparede"));
    flb_papelparede->setMask(QStringLiteral("*.bmp;*.jpg;*.gif;"));
    flb_papelparede->setToolTip(QStringLiteral("Escolha uma imagem e click no botão ao lado"));
    dlb_papelparede->setFileList(flb_papelparede);
    Edit1 = new QLineEdit(QStringLiteral("*.bmp;*.jpg;*.gif;"), imageBox);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Suas imagens devem ter estas extensões."));
    Image2 = new QLabel(imageBox);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(240, 180);
    // The picture is scaled to fill the 240 by 180 label whatever its own proportions; without
    // this a large one would show only a part.
    Image2->setScaledContents(true);
    // QLabel has no clicked signal, so mouse releases on the preview are caught in eventFilter.
    Image2->installEventFilter(this);
    Button1 = new Controls::Button(QStringLiteral("Alterar Papel de Parede"), imageBox);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->onClick = [this] { Button1Click(); };
    ComboBox1 = new QComboBox(imageBox);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Ampliado"), QStringLiteral("Centralizado")});
    ComboBox1->setCurrentIndex(0);
    // The activated signal comes from the user's choice only, so setting the index in code, as
    // above, does not touch the main window. It also fires when the current entry is picked again.
    connect(ComboBox1, &QComboBox::activated, this, guarded([this] { ComboBox1Click(); }));
    connect(flb_papelparede, &QListWidget::itemClicked, this, guarded([this] { flb_papelparedeClick(); }));

    imageGrid->addWidget(DriveComboBox1, 0, 0);
    imageGrid->addWidget(Edit1, 0, 1);
    imageGrid->addWidget(dlb_papelparede, 1, 0);
    imageGrid->addWidget(flb_papelparede, 1, 1);
    imageGrid->addWidget(Image2, 1, 2);
    auto *actions = new QVBoxLayout();
    actions->addWidget(Button1);
    actions->addWidget(ComboBox1);
    actions->addStretch(1);
    imageGrid->addLayout(actions, 1, 3);
    grid->addWidget(imageBox, 1, 0, 1, 2);

    // Must stay last: it uses the lists and the preview label created above.
    FormCreate();
}

void TFrm_configuracoes::FormCreate()
{
    const QString initialimage = DM ? DM->initialimage : QString();
    if (!initialimage.isEmpty())
        flb_papelparede->setFileName(initialimage);
    if (DM) {
        dlb_skin->setDirectory(DM->skins);
        dlb_papelparede->setDirectory(DM->images);
    }
    // The preview is loaded from the stored path itself and does not depend on what the lists have
    // selected. The result is ignored, so a stored image that can no longer be read leaves the
    // preview empty without an error box on opening.
    if (!initialimage.isEmpty())
        preview(initialimage);
}

// Picture and m_preview change together and only after a successful read. On false both keep their
// earlier values, so previewFile() still names the image on display.
bool TFrm_configuracoes::preview(const QString &file)
{
    const QImage picture = WallpaperArea::readPicture(file);
    if (picture.isNull())
        return false;
    Image2->setPixmap(QPixmap::fromImage(picture));
    m_preview = file;
    return true;
}

bool TFrm_configuracoes::eventFilter(QObject *watched, QEvent *event)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (watched == Image2 && event->type() == QEvent::MouseButtonRelease)
            Image2Click();
        // The release is not consumed: the base filter returns false, so the label still receives
        // its event after the click has been handled.
        return QWidget::eventFilter(watched, event);
    });
}

void TFrm_configuracoes::flb_papelparedeClick()
{
    // Also reached by clicking the preview, which reads the selected file again. With nothing
    // selected the click does nothing, whereas Button1Click reports the missing choice.
    const QString file = flb_papelparede->fileName();
    if (!file.isEmpty() && !preview(file))
        Dialogs::errorBox(QStringLiteral("Não foi possível carregar a imagem %1").arg(file));
}

void TFrm_configuracoes::ComboBox1Click()
{
    // Shown at once and not stored: the main window starts stretched every time.
    if (Frm_texto)
        Frm_texto->Image1()->setStretch(ComboBox1->currentText() != QLatin1String("Centralizado"));
}

void TFrm_configuracoes::Button1Click()
{
    const QString file = flb_papelparede->fileName();
    if (file.isEmpty()) {
        Dialogs::errorBox(QStringLiteral("Nenhuma imagem foi escolhida"));
        return;
    }
    // Applying comes before storing. A load that throws ends here with its message, leaving
    // conf.ini as it was; without a main window the choice is only stored, with no check that the
    // image can be read.
    if (Frm_texto) {
        try {
            Frm_texto->loadWallpaper(file);
        } catch (const std::exception &e) {
            Dialogs::errorBox(QString::fromUtf8(e.what()));
            return;
        }
    }
    // File and display mode are passed in one call, for example the chosen path with
    // "Centralizado". A failed write does not undo the wallpaper already applied.
    IniFile ini(ConfIni::path());
    if (!ini.writeStrings(QLatin1String(ConfIni::Section),
                          {{QStringLiteral("initialImage"), file}, {QStringLiteral("tipo"), ComboBox1->currentText()}}))
        tellNotStored(QStringLiteral("A nova imagem de fundo"));
}

void TFrm_configuracoes::Button2Click()
{
    const QString file = flb_skin->fileName();
    // No skin chosen keeps the one in use; the next start then takes the default.
    if (!file.isEmpty() && Frm_texto && !Frm_texto->applySkin(file)) {
        Dialogs::errorBox(QStringLiteral("Não foi possível carregar o arquivo %1").arg(file));
        return;
    }
    // Reached with an empty name too, which overwrites the stored skin with an empty value. A skin
    // that applySkin refused has already returned above.
    if (!IniFile(ConfIni::path()).writeString(QLatin1String(ConfIni::Section), QStringLiteral("initialskin"), file))
        tellNotStored(QStringLiteral("A nova aparência"));
}
