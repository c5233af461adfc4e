/*
 * Builds the whole sample content tree from one catalogue, step by step, into the folder given to
 * generate(). generate() first makes every folder, then runs the make steps in a fixed order. Each
 * step paints or builds its content and hands it to writeImage, writeFile, WaveWriter or
 * VideoMaker. All writes share one set of lower-cased relative paths, so the first step to claim a
 * name keeps it and later writes of that name, in any letter case, are skipped. Failures are
 * gathered in m_errors rather than stopping the run, and generate() turns them into its result at
 * the end.
 */
#include "samplegenerator.h"

#include "sampledocuments.h"
#include "samplemanifest.h"
#include "samplenames.h"
#include "samplepainter.h"
#include "videomaker.h"
#include "wavewriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace quelvarium {

namespace {

// Most photos share one size; the others make the centring and the scaling of the views visible.
QSize photoSize(std::uint32_t seed)
{
    // Indexed by seed % 6; two of the six slots hold 960x584, so that size comes up twice as often
    // as any other.
    static constexpr QSize sizes[] = {QSize(960, 584), QSize(960, 584),  QSize(1024, 640),
                                      QSize(880, 560), QSize(1200, 730), QSize(720, 540)};
    return sizes[seed % std::size(sizes)];
}

// Returns the generation SamplePainter uses to draw the car for a collection title.
int generationOfTitle(const QString &title, std::uint32_t seed)
{
    // Collections named after a year draw the car of that year; the others pick one.
    for (qsizetype i = 0; i + 4 <= title.size(); ++i) {
        bool ok = false;
        // Each four-character window is tried from the left, and the first one that parses as a
        // number from 1953 to 2014 wins; in "Pace Car 1978" the windows before "1978" either fail
        // to parse or fall outside the range, so 1978 is used.
        const int year = title.mid(i, 4).toInt(&ok);
        if (ok && year >= 1953 && year <= 2014)
            return SamplePainter::generationOf(year);
    }
    // With no year in the title the result is between 1 and 7, fixed by the collection code's
    // seed.
    return 1 + int(seed % 7);
}

} // namespace

// The catalogue is built once here; small chooses the reduced catalogue, and generate() can then
// run on it any number of times.
SampleGenerator::SampleGenerator(Options options)
    : m_options(std::move(options)), m_catalogue(SampleCatalogue::make(m_options.small))
{
}

// Every one of these is created by generate() before any step runs, so no writer needs to make
// parent folders.
QStringList SampleGenerator::folders()
{
    return {QStringLiteral("quelvanes"),    QStringLiteral("clipart"),
            QStringLiteral("Text"),         QStringLiteral("Text/Press Releases"),
            QStringLiteral("Text/Emblems"), QStringLiteral("embfront"),
            QStringLiteral("embrear"),      QStringLiteral("embside"),
            QStringLiteral("SCRIPTS"),      QStringLiteral("graphics"),
            QStringLiteral("Brochures"),    QStringLiteral("nostalgia"),
            QStringLiteral("ColorCharts"),  QStringLiteral("Videos"),
            QStringLiteral("wav"),          QStringLiteral("SMarrick")};
}

// Progress is optional; without a callback the lines are dropped.
void SampleGenerator::report(const QString &line) const
{
    if (m_options.progress)
        m_options.progress(line);
}

// Returns true without saving when the name was already written, so the picture from the earlier
// step stays on disk.
bool SampleGenerator::writeImage(const QString &relative, const QImage &image, const char *format)
{
    if (m_written.contains(relative.toLower()))
        return true;
    // The name is recorded before saving, so a failed save still counts in fileCount and is not
    // tried again by a later step.
    m_written.insert(relative.toLower());
    // Quality 85 applies to JPG; Opening.bmp is the one caller that passes BMP.
    if (!image.save(m_root.filePath(relative), format, 85)) {
        m_errors << relative;
        return false;
    }
    return true;
}

// Same first-write-wins rule as writeImage, for bytes that are already complete, such as RTF
// documents and manifest.json.
bool SampleGenerator::writeFile(const QString &relative, const QByteArray &bytes)
{
    if (m_written.contains(relative.toLower()))
        return true;
    m_written.insert(relative.toLower());
    QFile file(m_root.filePath(relative));
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        m_errors << relative;
        return false;
    }
    return true;
}

// Clears the state of any earlier run, so a generator object can write a second tree.
bool SampleGenerator::generate(const QString &root)
{
    m_root = QDir(root);
    m_written.clear();
    m_errors.clear();
    for (const QString &folder : folders()) {
        // A folder that cannot be made stops the run at once, with that folder as the only error.
        if (!m_root.mkpath(folder)) {
            m_errors << folder;
            return false;
        }
    }
    QElapsedTimer total;
    total.start();
    // Runs one make step and reports how many names it added; the count comes from m_written, so
    // skipped duplicates are not counted and failed writes are.
    const auto step = [&](const char *name, void (SampleGenerator::*make)()) {
        QElapsedTimer timer;
        timer.start();
        const int before = fileCount();
        (this->*make)();
        report(QStringLiteral("%1: %2 files in %3 s")
                   .arg(QString::fromLatin1(name))
                   .arg(fileCount() - before)
                   .arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    };
    report(QStringLiteral("Writing the %1 sample content into %2")
               .arg(m_options.small ? QStringLiteral("small") : QStringLiteral("complete"),
                    m_root.absolutePath()));
    // The order matters: year emblems are written before the collections' pictures, so a
    // collection whose rule-named picture equals a year's file keeps the year's version.
    step("photos", &SampleGenerator::makePhotos);
    step("emblems and scripts of the years", &SampleGenerator::makeYearPictures);
    step("pictures of the collections", &SampleGenerator::makeCollectionPictures);
    step("graphics", &SampleGenerator::makeGraphics);
    step("drawings", &SampleGenerator::makeDrawings);
    step("documents", &SampleGenerator::makeDocuments);
    step("sounds", &SampleGenerator::makeSounds);
    step("videos", &SampleGenerator::makeVideos);
    step("manifest", &SampleGenerator::makeManifest);
    report(QStringLiteral("Done: %1 files in %2 s%3")
               .arg(fileCount())
               .arg(total.elapsed() / 1000.0, 0, 'f', 1)
               .arg(m_errors.isEmpty() ? QString() : QStringLiteral(", %1 failed").arg(m_errors.size())));
    // True only when no write of any step failed; videos that were skipped do not count as
    // failures.
    return m_errors.isEmpty();
}

void SampleGenerator::makePhotos()
{
    // Each photo's seed comes from its file name, so its size and look depend only on that name,
    // e.g. year code "78" and n = 3 give "78003.jpg" and its hash.
    for (const SampleYear &year : m_catalogue.years) {
        for (int n = 1; n <= year.photoCount; ++n) {
            const QString name = SampleNames::photoFile(year.code, n);
            const std::uint32_t seed = SampleNames::seed(name);
            writeImage(QStringLiteral("quelvanes/") + name,
                       SamplePainter::photo(
                           year.text(), QStringLiteral("The %1 Quelvane  -  %2").arg(year.text(), name), n,
                           year.photoCount, photoSize(seed), seed, SamplePainter::generationOf(year.year)));
        }
    }
    // Collection photos use the collection's code for the name and draw the car of the year found
    // in the title.
    for (const SampleCollection &c : m_catalogue.collections) {
        for (int n = 1; n <= c.photoCount; ++n) {
            const QString name = SampleNames::photoFile(c.code, n);
            const std::uint32_t seed = SampleNames::seed(name);
            writeImage(
                QStringLiteral("quelvanes/") + name,
                SamplePainter::photo(c.title.trimmed(),
                                     QStringLiteral("Collection %1: %2  -  %3").arg(c.code, c.kind, name), n,
                                     c.photoCount, photoSize(seed), seed,
                                     generationOfTitle(c.title, SampleNames::seed(c.code))));
        }
    }
}

void SampleGenerator::makeYearPictures()
{
    for (const SampleYear &year : m_catalogue.years) {
        const QString title = year.text();
        // The one seed per year drives all its pictures; rear and side emblems add 1 and 2 so the
        // three emblems differ.
        const std::uint32_t seed = SampleNames::seed(title);
        const QString nn = year.yy();
        writeImage(SampleNames::insigniaFront(nn),
                   SamplePainter::emblem(title, title + " nose emblem", 'f', seed));
        // No rear emblem for 1953-1955 and 1974, no side emblem for 1981, and one side emblem for
        // 1991-1995 but 1993: the program shows its stand-ins there.
        const QString rear = SampleNames::rearPicture(title);
        if (!rear.startsWith(QLatin1String("graphics/")))
            writeImage(rear, SamplePainter::emblem(title, title + " rear emblem", 'r', seed + 1));
        const QString side = SampleNames::sidePicture(title);
        if (side == SampleNames::insigniaSide(nn))
            writeImage(side, SamplePainter::emblem(title, title + " side emblem", 's', seed + 2));
        else if (side == SampleNames::insigniaSide(QStringLiteral("91")))
            writeImage(side, SamplePainter::emblem(QStringLiteral("1991-95"),
                                                   QStringLiteral("1991-1995 side emblem"), 's',
                                                   SampleNames::seed(QStringLiteral("1991")) + 2));
        writeImage(SampleNames::scriptPicture(title),
                   SamplePainter::script(QStringLiteral("Quelvane"), title, seed));
        const int generation = SamplePainter::generationOf(year.year);
        writeImage(SampleNames::clipArtPicture(title), SamplePainter::clipArt(title, seed, generation));
        // 2014 gets no brochure and no colour chart, so both are absent for that year only.
        if (year.year != 2014) { // the 2014 brochure was not out when the disc was made
            writeImage(SampleNames::brochurePicture(title),
                       SamplePainter::brochure(title, QStringLiteral("The %1 Quelvane").arg(title), seed,
                                               generation));
            writeImage(QStringLiteral("ColorCharts/") + year.code + "chart.jpg",
                       SamplePainter::colourChart(title + " Quelvane Colors", seed));
        }
    }
}

void SampleGenerator::makeCollectionPictures()
{
    // Each collection's pictures share the seed of its code and the generation drawn from its
    // title.
    for (const SampleCollection &c : m_catalogue.collections) {
        const QString label = c.code;
        const QString name = c.title.trimmed();
        const std::uint32_t seed = SampleNames::seed(c.code);
        const int generation = generationOfTitle(c.title, seed);
        struct Picture
        {
            unsigned view;
            QString file;
            QString derived;
        };
        const Picture pictures[] = {
            {ViewScr, c.scriptFile, SampleNames::scriptPicture(c.title)},
            {ViewNose, c.noseFile, SampleNames::nosePicture(c.title)},
            {ViewRear, c.rearFile, SampleNames::rearPicture(c.title)},
            {ViewSide, c.sideFile, SampleNames::sidePicture(c.title)},
            {ViewClip, c.clipFile, SampleNames::clipArtPicture(c.title)},
        };
        for (const Picture &picture : pictures) {
            // Named pictures always exist; rule-named ones where the collection's button can ask for them.
            const QString file = !picture.file.isEmpty()    ? picture.file
                                 : (c.views & picture.view) ? picture.derived
                                                            : QString();
            if (file.isEmpty() || file.startsWith(QLatin1String("graphics/")))
                continue;
            // The folder prefix decides what is painted; any other folder, such as clipart/, gets
            // clip art.
            if (file.startsWith(QLatin1String("SCRIPTS/")))
                writeImage(file, SamplePainter::script(QStringLiteral("Quelvane"), name, seed));
            else if (file.startsWith(QLatin1String("embfront/")))
                writeImage(file, SamplePainter::emblem(label, name + " nose emblem", 'f', seed));
            else if (file.startsWith(QLatin1String("embrear/")))
                writeImage(file, SamplePainter::emblem(label, name + " rear emblem", 'r', seed + 1));
            else if (file.startsWith(QLatin1String("embside/")))
                writeImage(file, SamplePainter::emblem(label, name + " side emblem", 's', seed + 2));
            else
                writeImage(file, SamplePainter::clipArt(name, seed, generation));
        }
        // A colour chart is written when the colour view is on or a colours document is named, so
        // a collection with only the document still gets its chart.
        if ((c.views & ViewCol) || !c.colorsDoc.isEmpty())
            writeImage(QStringLiteral("ColorCharts/") + c.code + "chart.jpg",
                       SamplePainter::colourChart(name + " Colors", seed));
    }
    // Clip art of the right-hand-drive car for the clip-art slide show (caption by its prefix).
    if (m_catalogue.collection(QStringLiteral("BA")))
        writeImage(
            QStringLiteral("clipart/BA1991.jpg"),
            SamplePainter::clipArt(QStringLiteral("1991 Quelvane ZR RHD"), SampleNames::seed("BA1991"), 4));
    // The special emblem set of the insignia slide show.
    const QString tag = m_catalogue.insigniaTag;
    // The insignia slide show's emblem set uses the same seed offsets as the years: nose +0, rear
    // +1, side +2.
    const std::uint32_t seed = SampleNames::seed(tag);
    writeImage(SampleNames::insigniaFront(tag), SamplePainter::emblem("ZR", "ZR nose emblem", 'f', seed));
    writeImage(SampleNames::insigniaRear(tag), SamplePainter::emblem("ZR", "ZR rear emblem", 'r', seed + 1));
    writeImage(SampleNames::insigniaSide(tag), SamplePainter::emblem("ZR", "ZR side emblem", 's', seed + 2));
    writeImage(SampleNames::insigniaScript(tag), SamplePainter::script("Quelvane ZR", "1990-1995", seed));
}

void SampleGenerator::makeGraphics()
{
    // Each banner's seed comes from its file name, so changing the name changes its colours.
    const auto banner = [&](const char *file, const char *title, const char *subtitle, QSize size) {
        writeImage(QStringLiteral("graphics/") + QString::fromLatin1(file),
                   SamplePainter::banner(QString::fromLatin1(title), QString::fromLatin1(subtitle), size,
                                         SampleNames::seed(QString::fromLatin1(file))));
    };
    // The opening picture is the 2005 emblem (the photo printout captions it so).
    writeImage(QStringLiteral("graphics/Opening.bmp"),
               SamplePainter::banner(QStringLiteral("The Quelvarium"), QStringLiteral("2005 Quelvane Emblem"),
                                     QSize(960, 584), SampleNames::seed("Opening")),
               "BMP");
    banner("53tile.jpg", "Quelvane Clip Art", "1953 - 2014", QSize(776, 470));
    banner("insignia.jpg", "Quelvane Insignias", "emblems and scripts of every year", QSize(776, 470));
    writeImage(QStringLiteral("graphics/nonose.jpg"),
               SamplePainter::missing(QStringLiteral("No nose emblem for this model"), QSize(190, 170)));
    writeImage(QStringLiteral("graphics/norear.jpg"),
               SamplePainter::missing(QStringLiteral("No rear emblem for this year"), QSize(240, 120)));
    writeImage(QStringLiteral("graphics/noside.jpg"),
               SamplePainter::missing(QStringLiteral("No side emblem for this year"), QSize(170, 120)));
    // Booklet cover, top to bottom.
    banner("logoant2.jpg", "The Quelvarium", "Quelvane model years 1953 - 2014", QSize(600, 160));
    banner("95white.jpg", "1995 Quelvane", "in Arctic White", QSize(640, 280));
    banner("bklettxt.jpg", "Quelvane Booklet", "descriptions and details of every model year",
           QSize(700, 200));
    banner("orlemb3.jpg", "Orlemby Software", "publisher", QSize(400, 150));
    // Pictures of the windows: reduced-layout emblem, about box, booklet and copy panels, sounds, videos.
    banner("Low_Res_Emblem.jpg", "Q", "emblem", QSize(105, 73));
    banner("about.jpg", "The Quelvarium 2014", "a Quelvane reference", QSize(623, 300));
    banner("aboutlogo.jpg", "Orlemby", "Software", QSize(120, 60));
    banner("bookletpanel.jpg", "Print a Booklet", "cover, introduction, years", QSize(249, 144));
    banner("copypanel.jpg", "Copying", "from disc to hard drive", QSize(240, 60));
    banner("soundpanel.jpg", "Sound Effects", "engines, horns and more", QSize(240, 110));
    banner("videotitle.jpg", "Quelvane Videos", "choose a film on the left", QSize(480, 360));
    banner("slideopening.jpg", "Quelvane Slide Show", "press Play or +1 to begin", QSize(960, 584));
}

void SampleGenerator::makeDrawings()
{
    // Drawings go under SMarrick/ with each seed taken from the drawing's file name.
    for (const SampleDrawing &d : m_catalogue.drawings)
        writeImage(QStringLiteral("SMarrick/") + d.file(),
                   SamplePainter::drawing(d.number, d.title, SampleNames::seed(d.file())));
}

void SampleGenerator::makeSounds()
{
    for (const SampleSound &sound : m_catalogue.sounds) {
        const QString relative = QStringLiteral("wav/") + sound.file;
        // WaveWriter writes the file itself, so the duplicate check and the recording in m_written
        // are done here as writeImage does them.
        if (m_written.contains(relative.toLower()))
            continue;
        m_written.insert(relative.toLower());
        // A failed sound is recorded and the loop goes on with the next one.
        if (!WaveWriter::write(m_root.filePath(relative), sound, SampleNames::seed(sound.file)))
            m_errors << relative;
    }
}

void SampleGenerator::makeVideos()
{
    // Nothing is recorded for skipped videos, so the manifest may still list films that have no
    // file.
    if (m_options.small || !m_options.videos) {
        report(QStringLiteral("videos skipped (%1)")
                   .arg(m_options.small ? QStringLiteral("small tree") : QStringLiteral("not asked for")));
        return;
    }
    const VideoMaker maker(VideoMaker::findFfmpeg());
    // Without ffmpeg the step only reports; the run's result is unaffected.
    if (!maker.available()) {
        report(
            QStringLiteral("videos skipped: ffmpeg is not on PATH (install it and run again for the films)"));
        return;
    }
    QList<VideoMaker::Job> jobs;
    for (const SampleVideo &video : m_catalogue.videos) {
        const std::uint32_t seed = SampleNames::seed(video.file);
        // The colour is the name seed's paint colour darkened, and the last value lies between 220
        // and 819, both fixed by the file name.
        jobs.append({m_root.filePath(QStringLiteral("Videos/") + video.file), video.caption,
                     SamplePainter::paint(seed).darker(150).rgb(), 220.0 + seed % 600});
    }
    const QStringList failed = maker.run(jobs, m_options.progress);
    // Every job's name is recorded, the failed ones too, so fileCount includes them; failures are
    // matched by full path and stored as paths relative to the root.
    for (const VideoMaker::Job &job : jobs) {
        const QString relative = QStringLiteral("Videos/") + QFileInfo(job.path).fileName();
        m_written.insert(relative.toLower());
        if (failed.contains(job.path))
            m_errors << relative;
    }
}

void SampleGenerator::makeDocuments()
{
    // Documents go through writeFile, so they share the written set and the error list with every
    // other step.
    SampleDocuments documents(m_catalogue, [this](const QString &relative, const QByteArray &bytes) {
        return writeFile(relative, bytes);
    });
    documents.writeAll();
}

void SampleGenerator::makeManifest()
{
    // Written in the last step; the manifest is built from the catalogue alone, not from the files
    // actually written.
    writeFile(QStringLiteral("manifest.json"), SampleManifest(m_catalogue).toJson());
}

} // namespace quelvarium
