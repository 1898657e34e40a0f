// Paints the delivered wallpapers: one picture per game mode, our own gradients and
// lottery-ball motifs, so the program folder needs no outside pictures.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

// Renders each wallpaper off screen and writes it as a JPEG twice, to the output folder given as
// first argument and to its images subfolder. main pairs a name and three colours with a seed, and
// paint lays a vertical gradient, then 24 translucent balls placed by a generator started from
// that seed. The first file that cannot be written ends the program with status 1.
static void paint(const QString &file, QColor top, QColor bottom, QColor ball, int seed)
{
    QImage img(1280, 800, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    unsigned s = unsigned(seed) * 2654435761u + 1u;
    // Unsigned wraparound is the modulus of this generator; the 64-bit product's high half scales
    // s to 0..n-1, so next(60) gives radii of 30 to 89.
    auto next = [&s](int n) { s = s * 134775813u + 1u; return int((quint64(s) * quint64(n)) >> 32); };
    for (int i = 0; i < 24; ++i) {
        const int r = 30 + next(60);
        const QPointF c(next(img.width()), next(img.height()));
        // The highlight sits up and left of the centre: for r = 30, by 10 pixels each way with
        // radius 39. The far rim, about 44 away, keeps the last colour.
        QRadialGradient rg(c - QPointF(r / 3.0, r / 3.0), r * 1.3);
        QColor hi = ball.lighter(170);
        hi.setAlpha(90);
        QColor lo = ball;
        lo.setAlpha(60);
        rg.setColorAt(0, hi);
        rg.setColorAt(1, lo);
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(c, r, r);
    }
    // The painter must let go of the image before it is saved.
    p.end();
    if (!img.save(file, "JPG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is built, so this must come first;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // QImage::save does not create missing folders.
    out.mkpath(QStringLiteral("images"));
    out.mkpath(QStringLiteral("Skins/peles"));
    struct W { const char *name; QColor top, bottom, ball; };
    const W pictures[] = {
        {"default.jpg", QColor(88, 20, 120), QColor(200, 60, 160), QColor(255, 255, 255)},   // Lotofácil
        {"default1.jpg", QColor(20, 40, 110), QColor(60, 120, 200), QColor(255, 220, 120)},  // Quina
        {"default2.jpg", QColor(0, 80, 40), QColor(40, 160, 90), QColor(255, 255, 255)},     // Mega-Sena
        {"default3.jpg", QColor(120, 20, 20), QColor(210, 80, 60), QColor(255, 240, 200)},   // Dupla Sena
        {"default4.jpg", QColor(150, 70, 0), QColor(240, 150, 40), QColor(255, 255, 255)},   // Lotomania
    };
    int seed = 1;
    for (const W &w : pictures) {
        paint(out.filePath(QString::fromLatin1(w.name)), w.top, w.bottom, w.ball, seed);
        // The same seed makes the second copy repeat the first.
        paint(out.filePath(QStringLiteral("images/") + QString::fromLatin1(w.name)), w.top, w.bottom, w.ball, seed);
        ++seed;
    }
    return 0;
}
