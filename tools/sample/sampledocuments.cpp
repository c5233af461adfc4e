/*
 * Builds every RTF text of the sample tree from a SampleCatalogue and hands each one, with its
 * path, to the Writer callback given at construction. writeAll runs the writers for years,
 * collections, photo details, library documents and help in that order. Each writer fills
 * RtfDocument objects and stores them through text(), which puts them under "Text/"; nostalgia
 * documents go straight to "nostalgia/" through m_write. Filler paragraphs come from prose(),
 * which picks sentence templates with a QRandomGenerator seeded from a name via SampleNames::seed,
 * so an equal seed always yields the same sentences.
 */
#include "sampledocuments.h"

#include "rtfdocument.h"
#include "samplenames.h"
#include "samplepainter.h"

#include <QLocale>
#include <QMap>
#include <QRandomGenerator>

namespace quelvarium {

namespace {

// Sentence pool for prose(): "{S}" is replaced by the subject with its first letter uppercased,
// and "{s}" by the subject as given. The asterisks stay in the text and reach RtfDocument
// unchanged.
const char *const templates[] = {
    "For its model year, {s} brought a sharper nose and a quieter cabin.",
    "Dealers reported waiting lists for {s} from the first week of sales.",
    "Engineers spent two winters refining the suspension of {s}.",
    "{S} remains a favourite at **concours events** and club meets.",
    "Period road tests praised the steering of {s} and questioned its thirst.",
    "Only a handful of {s} left the factory with the rare *removable hardtop*.",
    "The interior of {s} was trimmed in vinyl, with leather as a costly extra.",
    "Collectors today look for **matching numbers** and original paint on {s}.",
    "Private teams entered {s} in endurance races on both sides of the ocean.",
    "A revised cooling system made {s} happier in summer traffic.",
    "One magazine of the day called {s} *the most honest sports car of its time*.",
    "Production of {s} ran from early autumn to the following summer.",
    "Owners of {s} still trade tips on carburettor balance and brake feel.",
    "The body of {s} was laid up by hand, which shows in its small variations.",
};

// Twelve option names, indexed modulo the array size in writeYears and modulo 12 in
// writeCollections, so both agree only while there are exactly twelve.
const char *const optionNames[] = {"Power windows",     "Heavy-duty suspension", "AM/FM radio",
                                   "Removable hardtop", "Limited-slip axle",     "Leather seats",
                                   "Air conditioning",  "Sport exhaust",         "Alloy wheels",
                                   "Tinted glass",      "Cruise control",        "Luggage rack"};

// Indexed as s % 12 with no size check, so the array must keep at least twelve entries.
const char *const paintNames[] = {"Venetian Red", "Polar White",  "Harbour Blue",  "Tuxedo Black",
                                  "Saffron",      "Racing Green", "Sunset Copper", "Royal Plum",
                                  "Silver Mist",  "Lagoon Blue",  "Ivory",         "Crimson Flame"};

// Uppercases only the first character, so "the 1957 Quelvane" becomes "The 1957 Quelvane"; an
// empty string comes back empty.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Formats with the English locale whatever the system locale is, so 12345 becomes "12,345".
QString number(int value)
{
    return QLocale(QLocale::English).toString(value);
}

} // namespace

SampleDocuments::SampleDocuments(const SampleCatalogue &catalogue, Writer write)
    : m_catalogue(catalogue), m_write(std::move(write))
{
}

// The writers share no state, so their order only sets the order of the m_write calls.
void SampleDocuments::writeAll()
{
    writeYears();
    writeCollections();
    writeDetails();
    writeLibrary();
    writeHelp();
}

void SampleDocuments::text(const QString &name, const RtfDocument &document)
{
    // Every document written through here lands under "Text/", so callers pass names relative to
    // that folder.
    m_write(QStringLiteral("Text/") + name, document.toRtf());
}

// Joins the sentences with single blanks and starts a new paragraph after every third one and
// after the last. Six sentences give two paragraphs of three, five give three and two, and zero
// give nothing.
void SampleDocuments::prose(RtfDocument &document, const QString &subject, std::uint32_t seed,
                            int sentences) const
{
    // The generator is local, so prose draws never shift the numbers of a caller's own generator.
    QRandomGenerator random(seed);
    QString paragraph;
    for (int i = 0; i < sentences; ++i) {
        // Each sentence picks one of the templates uniformly; repeats within a paragraph are
        // possible.
        QString sentence = QString::fromLatin1(templates[random.bounded(int(std::size(templates)))]);
        sentence.replace(QLatin1String("{S}"), capitalised(subject));
        sentence.replace(QLatin1String("{s}"), subject);
        paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + sentence;
        if (i % 3 == 2 || i == sentences - 1) {
            document.paragraph(paragraph);
            paragraph.clear();
        }
    }
}

void SampleDocuments::writeYears()
{
    // Writes five documents per year (four for 2014), plus the two booklet copies under the year's
    // code.
    for (const SampleYear &year : m_catalogue.years) {
        const QString title = year.text();
        const QString subject = QStringLiteral("the %1 Quelvane").arg(title);
        const std::uint32_t seed = SampleNames::seed(title);
        // A single generator supplies production, horsepower, option rows, body split, timings and
        // colour counts in this fixed order; inserting or moving a draw changes every later number
        // for that year.
        QRandomGenerator random(seed);
        // Production runs from 300 to 40,299 and horsepower from 150 to 509.
        const int production = 300 + int(random.bounded(40000));
        const int horsepower = 150 + int(random.bounded(360));

        RtfDocument description;
        description.heading(QStringLiteral("%1 Quelvane Description").arg(title));
        description.paragraph(QStringLiteral("**Model year %1.** Generation Q%2 of the Quelvane line.")
                                  .arg(title)
                                  .arg(SamplePainter::generationOf(year.year)));
        prose(description, subject, seed, 6);
        description.heading(QStringLiteral("At a glance"), 2);
        description.table({{"Item", "Value"},
                           {"Production", number(production)},
                           {"Base engine", QStringLiteral("%1 hp V8").arg(horsepower)},
                           {"Top speed", QStringLiteral("%1 mph").arg(110 + horsepower / 5)}});
        description.colouredParagraph(QStringLiteral("*Photos of this year: %1.*").arg(year.photoCount),
                                      QColor(0, 96, 0));

        RtfDocument options;
        options.heading(QStringLiteral("%1 Quelvane Options").arg(title));
        QList<QStringList> optionRows = {{"Code", "Option", "Price"}};
        // Option names step by five modulo twelve; with seed 7 the rows take indices 7, 0, 5, 10,
        // 3 and 8. Since five and twelve share no factor, the six names are always distinct.
        for (int i = 0; i < 6; ++i)
            optionRows.append(
                {QStringLiteral("RPO %1").arg(100 + random.bounded(800)),
                 QString::fromLatin1(optionNames[(seed + std::uint32_t(i) * 5u) % std::size(optionNames)]),
                 QStringLiteral("$%1").arg(20 + random.bounded(600))});
        options.table(optionRows);
        prose(options, subject, seed + 1, 3);

        RtfDocument statistics;
        statistics.heading(QStringLiteral("%1 Quelvane Statistics").arg(title));
        // Coupes take 40 to 79 percent of production, truncated. With production 1000 and a draw
        // of 20, that is 600 coupes and 400 convertibles, so the two rows always add up to the
        // total.
        const int coupes = production * (40 + int(random.bounded(40))) / 100;
        statistics.table({{"Body style", "Built"},
                          {"Coupe", number(coupes)},
                          {"Convertible", number(production - coupes)},
                          {"**Total**", QStringLiteral("**%1**").arg(number(production))}});
        // Gives 0-60 times of 4.0 to 8.9 s and quarter-mile times of 12.0 to 16.9 s.
        statistics.paragraph(QStringLiteral("0-60 mph in *%1.%2 s*; quarter mile in %3.%4 s.")
                                 .arg(4 + random.bounded(5))
                                 .arg(random.bounded(10))
                                 .arg(12 + random.bounded(5))
                                 .arg(random.bounded(10)));

        RtfDocument colors;
        colors.heading(QStringLiteral("%1 Quelvane Colors").arg(title));
        QList<QStringList> colourRows = {{"Swatch", "Paint", "Cars"}};
        for (int i = 0; i < 6; ++i) {
            // The swatch colour and the paint name use the same step value s, so each row pairs
            // them consistently for this seed.
            const std::uint32_t s = seed + std::uint32_t(i) * 5u;
            colourRows.append({SamplePainter::paint(s).name() + " ", QString::fromLatin1(paintNames[s % 12]),
                               number(production / 8 + int(random.bounded(500)))});
        }
        colors.table(colourRows);
        colors.paragraph(QStringLiteral("Press **Show Color Chart** to see the paint chips."));

        // Built for every year, 2014 included, because the booklet copy below is written in every
        // case.
        RtfDocument details;
        details.heading(QStringLiteral("%1 Quelvane Details").arg(title));
        prose(details, subject, seed + 2, 4);

        // The texts of 2014 were not ready when the disc was made: its views report that instead.
        if (year.year != 2014) {
            text(SampleNames::descriptionDoc(title), description);
            text(SampleNames::optionsDoc(title), options);
            text(SampleNames::statisticsDoc(title), statistics);
            text(SampleNames::colorsDoc(title), colors);

            RtfDocument nostalgia;
            nostalgia.heading(QStringLiteral("Nostalgia %1").arg(title));
            nostalgia.colouredParagraph(QStringLiteral("*Remember %1?*").arg(title), QColor(128, 64, 0));
            // An accented place name, which a search without the accent finds.
            if (year.year >= 1960 && year.year < 1970)
                nostalgia.paragraph(QStringLiteral("Summers on the C\u00f4te d'Azur, the top down."));
            prose(nostalgia, subject, seed + 3, 5);
            // Bypasses text(), so the file goes to "nostalgia/" and not to "Text/".
            m_write(QStringLiteral("nostalgia/") + SampleNames::nostalgiaDoc(title), nostalgia.toRtf());
        }
        // The booklet's own names: key + "desc.rtf" and key + ".rtf" ("57", "A5", "AA").
        text(year.code + "desc.rtf", description);
        // The description and details go out again under the booklet's key names even for 2014,
        // whose other documents are skipped.
        text(year.code + ".rtf", details);
    }
}

void SampleDocuments::writeCollections()
{
    // Documents shared by two collections mention both.
    QMap<QString, QStringList> sharers;
    // Only collections with an own descDoc are grouped. Keys are lowercased, so names that differ
    // only in case count as one document, and titles are listed in catalogue order.
    for (const SampleCollection &c : m_catalogue.collections)
        if (!c.descDoc.isEmpty())
            sharers[c.descDoc.toLower()] << c.title.trimmed();

    for (const SampleCollection &c : m_catalogue.collections) {
        const QString name = c.title.trimmed();
        const std::uint32_t seed = SampleNames::seed(c.code);
        const QString subject = QStringLiteral("the %1").arg(name);

        QString descDoc = c.descDoc;
        // A derived description name is used only when the collection enables the Description
        // view; otherwise there is no description.
        if (descDoc.isEmpty() && (c.views & ViewDesc))
            descDoc = SampleNames::descriptionDoc(c.title);
        if (!descDoc.isEmpty()) {
            RtfDocument d;
            // Each sharer writes the shared file again with its own code, kind and seed. Derived
            // names are not in sharers, so they fall back to the collection's own title.
            const QStringList names = sharers.value(descDoc.toLower(), {name});
            d.heading(names.join(QStringLiteral(" and ")));
            d.paragraph(QStringLiteral("**Collection %1:** %2.").arg(c.code, c.kind));
            prose(d, subject, seed, 6);
            d.table({{"Collection", "Photos"}, {name, QString::number(c.photoCount)}});
            text(descDoc, d);
        }

        // An own file name always wins. Otherwise the derived name is used only when the view bit
        // is set, and an empty result means no document.
        const auto ownOrDerived = [&](const QString &own, unsigned view, const QString &derived) {
            return !own.isEmpty() ? own : (c.views & view) ? derived : QString();
        };
        const QString opts = ownOrDerived(c.optsDoc, ViewOpt, SampleNames::optionsDoc(c.title));
        if (!opts.isEmpty()) {
            RtfDocument d;
            d.heading(QStringLiteral("%1 Options").arg(name));
            d.table({{"Option", "Price"},
                     {QString::fromLatin1(optionNames[seed % 12]), "$450"},
                     {QString::fromLatin1(optionNames[(seed + 3) % 12]), "$120"}});
            prose(d, subject, seed + 1, 2);
            text(opts, d);
        }
        // Details collections pass view 0, so c.views & 0 is always zero and they get a statistics
        // document only from an own statsDoc.
        const QString stats = ownOrDerived(c.statsDoc, c.detailsCollection ? 0u : unsigned(ViewStat),
                                           SampleNames::statisticsDoc(c.title));
        if (!stats.isEmpty()) {
            RtfDocument d;
            d.heading(QStringLiteral("%1 %2").arg(name, c.statCaption));
            d.table({{"Item", "Value"},
                     {"Built", number(10 + int(seed % 900))},
                     {"Photos", QString::number(c.photoCount)}});
            prose(d, subject, seed + 2, 2);
            text(stats, d);
        }
        const QString colors = ownOrDerived(c.colorsDoc, ViewCol, SampleNames::colorsDoc(c.title));
        if (!colors.isEmpty()) {
            RtfDocument d;
            d.heading(QStringLiteral("%1 Colors").arg(name));
            QList<QStringList> rows = {{"Swatch", "Paint"}};
            for (int i = 0; i < 4; ++i) {
                // Four swatches, stepping by five like the year colour tables.
                const std::uint32_t s = seed + std::uint32_t(i) * 5u;
                rows.append({SamplePainter::paint(s).name() + " ", QString::fromLatin1(paintNames[s % 12])});
            }
            d.table(rows);
            text(colors, d);
        }
        if (c.views & ViewNost) {
            RtfDocument d;
            d.heading(QStringLiteral("Nostalgia: %1").arg(name));
            prose(d, subject, seed + 3, 4);
            m_write(QStringLiteral("nostalgia/") + SampleNames::nostalgiaDoc(c.title), d.toRtf());
        }
    }

    // The high-performance model's booklet entry has documents of its own key.
    RtfDocument booklet;
    // Written once, after the loop, whether or not any collection is present. Seeds from the
    // booklet key and the key plus one keep the two texts different.
    booklet.heading(QStringLiteral("Quelvane ZR Details"));
    prose(booklet, QStringLiteral("the Quelvane ZR"), SampleNames::seed(m_catalogue.bookletKey), 4);
    text(m_catalogue.bookletKey + ".rtf", booklet);
    RtfDocument bookletDesc;
    bookletDesc.heading(QStringLiteral("1990-1995 Quelvane ZR"));
    prose(bookletDesc, QStringLiteral("the Quelvane ZR"), SampleNames::seed(m_catalogue.bookletKey) + 1, 6);
    text(m_catalogue.bookletKey + "desc.rtf", bookletDesc);
}

void SampleDocuments::writeDetails()
{
    // Only details collections get per-photo documents, one for each photo from 1 to photoCount; a
    // count of zero writes nothing.
    for (const SampleCollection &c : m_catalogue.collections) {
        if (!c.detailsCollection)
            continue;
        for (int n = 1; n <= c.photoCount; ++n) {
            const QString photo = SampleNames::photoFile(c.code, n);
            // Keeps the part before the first dot, so "abc.jpg" gives "abc".
            const QString stem = photo.section(QLatin1Char('.'), 0, 0);
            RtfDocument d;
            d.heading(QStringLiteral("%1 photo %2").arg(c.title.trimmed()).arg(n), 2);
            d.paragraph(QStringLiteral("**%1** - photo %2 of %3.").arg(photo).arg(n).arg(c.photoCount));
            // The subject is "this" plus the last word of kind, so a kind of "classic engine"
            // gives "this engine". The seed comes from the photo name, so each photo gets its own
            // sentences.
            prose(d, QStringLiteral("this %1").arg(c.kind.section(QLatin1Char(' '), -1)),
                  SampleNames::seed(photo), 2);
            // Emblem details are named by the first five characters of the photo's name.
            text(c.code == QLatin1String("EM") ? QStringLiteral("Emblems/") + photo.left(5) + ".rtf"
                                               : stem + ".rtf",
                 d);
        }
    }
}

void SampleDocuments::writeLibrary()
{
    // Heading plus prose about the Quelvane, seeded from the file name, so each file keeps its
    // text across runs.
    const auto document = [&](const QString &file, const QString &heading, int sentences) {
        RtfDocument d;
        d.heading(heading);
        prose(d, QStringLiteral("the Quelvane"), SampleNames::seed(file), sentences);
        text(file, d);
    };
    for (const SampleDocumentEntry &e : m_catalogue.pressReleases) {
        RtfDocument d;
        d.heading(e.headline);
        d.colouredParagraph(QStringLiteral("*For immediate release - %1*").arg(e.date), QColor(96, 96, 96));
        prose(d, QStringLiteral("the Quelvane"), SampleNames::seed(e.file), 6);
        text(e.file, d);
    }
    // Entries with an empty file name, such as the unused index 0, are skipped.
    for (const SampleDocumentEntry &e : m_catalogue.articles)
        if (!e.file.isEmpty())
            document(e.file, e.headline, 8);
    for (const SampleDocumentEntry &e : m_catalogue.magazines) {
        // Skips the unused slot and any other entry without a file.
        if (e.file.isEmpty())
            continue;
        RtfDocument d;
        d.heading(e.headline);
        d.paragraph(QStringLiteral("*%1* on the Quelvane, issue by issue.").arg(e.headline));
        d.table({{"Issue", "Story"},
                 {"March", "Road test"},
                 {"June", "Track day"},
                 {"October", "Buyer's guide"}});
        text(e.file, d);
    }
    // Each interview gets three questions, for 1953, 1973 and 1993, each answered by prose seeded
    // from the file seed plus the question index.
    for (const SampleDocumentEntry *e : {&m_catalogue.interview1, &m_catalogue.interview2}) {
        RtfDocument d;
        d.heading(e->title);
        for (int i = 0; i < 3; ++i) {
            d.paragraph(QStringLiteral("**Q:** What shaped the Quelvane of %1?").arg(1953 + i * 20));
            prose(d, QStringLiteral("the Quelvane"), SampleNames::seed(e->file) + std::uint32_t(i), 2);
        }
        text(e->file, d);
    }
    for (const SampleDocumentEntry &e : m_catalogue.menuDocuments) {
        RtfDocument d;
        d.heading(e.headline);
        // Only these three file names get extra content; any other menu document gets just its
        // heading and prose.
        if (e.file == QLatin1String("timeline.rtf")) {
            QList<QStringList> rows = {{"Year", "Event"}};
            // Steps of six from 1953 give eleven rows, 1953 through 2013; 2014 itself never
            // appears.
            for (int year = 1953; year <= 2014; year += 6)
                rows.append({QString::number(year), QStringLiteral("Model year %1 introduced").arg(year)});
            d.table(rows);
        } else if (e.file == QLatin1String("glossary.rtf")) {
            d.paragraph(QStringLiteral("**Fastback** - a roof that slopes in one line to the tail."));
            d.paragraph(QStringLiteral("**RPO** - *regular production option*, the factory's option code."));
            d.paragraph(QStringLiteral("**Split window** - the divided rear glass of one early coupe."));
        } else if (e.file == QLatin1String("intro.rtf")) {
            d.paragraph(QStringLiteral(
                "Welcome to **The Quelvarium**, a reference to every Quelvane from 1953 to 2014."));
            d.bullet(QStringLiteral("Press a **year button** to see that year's photos."));
            d.bullet(QStringLiteral("Use **+1** and **-1** to step through the photos."));
            d.bullet(QStringLiteral("The buttons under the photo open texts and pictures of the year."));
        }
        prose(d, QStringLiteral("the Quelvane"), SampleNames::seed(e.file), 5);
        text(e.file, d);
    }

    // Advertising checklists: the car alone, then with each sibling model or the maker.
    RtfDocument alone;
    alone.heading(QStringLiteral("Quelvane Advertising Checklist"));
    QList<QStringList> rows = {{"Year", "Magazine", "Page"}};
    // Steps of four give sixteen rows, 1953 through 2013. Page numbers run from 3 to 99; 1953 % 97
    // = 13 gives page 16.
    for (int year = 1953; year <= 2014; year += 4)
        rows.append(
            {QString::number(year), QStringLiteral("Motor Quarterly"), QString::number(year % 97 + 3)});
    alone.table(rows);
    text(QStringLiteral("QuelvaneAlone.rtf"), alone);
    // The tab name goes into the file name as it is, so "Roadmaster" gives
    // "QuelvaneWithRoadmaster.rtf".
    for (const QString &tab : m_catalogue.advertisingTabs) {
        RtfDocument d;
        d.heading(QStringLiteral("Quelvane with %1").arg(tab));
        d.table({{"Year", "Advertisement"},
                 {"1963", QStringLiteral("Quelvane and %1 in the snow").arg(tab)},
                 {"1978", QStringLiteral("The %1 family").arg(tab)}});
        text(QStringLiteral("QuelvaneWith%1.rtf").arg(tab), d);
    }
}

void SampleDocuments::writeHelp()
{
    // Both help texts are fixed and use no random draws.
    RtfDocument install;
    install.heading(QStringLiteral("Installing the Screen Saver"));
    install.bullet(QStringLiteral("Choose **All Photos** or **Selected Photos**."));
    install.bullet(QStringLiteral("Set the delay with the arrows, then press **Install**."));
    install.colouredParagraph(QStringLiteral("*The photos may be copied to the hard drive first.*"),
                              QColor(128, 0, 0));
    text(QStringLiteral("sshelp.rtf"), install);

    RtfDocument select;
    select.heading(QStringLiteral("Choosing Screen Saver Photos"));
    select.bullet(QStringLiteral("Step to a photo in the main window."));
    select.bullet(QStringLiteral("Press **Add this photo to Screen Saver**."));
    select.bullet(QStringLiteral("*Remove* takes it out again."));
    text(QStringLiteral("txtSSHelp.rtf"), select);

    RtfDocument biography;
    biography.heading(m_catalogue.seriesName);
    biography.paragraph(
        QStringLiteral("**%1** has drawn the Quelvane since 1975.").arg(m_catalogue.illustrator));
    // The seed comes from a constant string, so the biography prose does not change when the
    // illustrator's name changes.
    prose(biography, QStringLiteral("the Quelvane"), SampleNames::seed(QStringLiteral("marrick")), 6);
    text(QStringLiteral("marrick.rtf"), biography);
}

} // namespace quelvarium
