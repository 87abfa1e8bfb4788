#include "lookups/manufacturers.h"

#include "base/texts.h"

#include <QHash>

#include <algorithm>

namespace tarvel::lookups {

using namespace shell;

namespace {

// One maker and every prefix it uses, the prefixes written "A, AM, AMPAL".
struct MakerPrefixes
{
    const char16_t *maker;
    const char16_t *prefixes;
};

// A prefix with more makers than lines: two names share a line.
struct CrowdedPrefix
{
    const char16_t *prefix;
    const char16_t *lines[3];
};

// By maker; a prefix that several makers use stands under each of them. The names are
// shown as written here, "LSI Computer Sytems" and both spellings of UMC included.
constexpr MakerPrefixes makers[] = {
    {u"Advanced Micro Devices", u"A, AM, AMPAL, PAL"},
    {u"Advanced Monolithic Systems", u"AMSREF"},
    {u"Allegro Microsystems", u"A, STR, UCN, UDK, UDN, UGN, ULN"},
    {u"Analog Devices", u"AD, ADEL, ADG, ADM, ADVEC, AMP, BUF, CMP, DAC, MUX, OP, PM, REF, SSM, SW"},
    {u"Apex Microtechnology", u"PA"},
    {u"Atmel", u"AT, ATV"},
    {u"Benchmarq", u"BQ"},
    {u"Burr-Brown",
     u"ADS, ALD, BUF, DAC, DCP, INA, IS, IVC, MPC, MPY, OPA, OPT, PCM, PGA, RCV, REF, REG, SHC, UAF, VCA, VFC, XTR"},
    {u"California Micro Devices", u"G"},
    {u"Cherry Semiconductor", u"CS"},
    {u"Cypress Semiconductor", u"CY, PALCE"},
    {u"Cyrix", u"CX"},
    {u"Daewoo Electronics Semiconductor", u"DBL"},
    {u"Dallas Semiconductor", u"DS"},
    {u"Elantec", u"EL"},
    {u"Ericsson", u"PBL"},
    {u"Exar", u"XR"},
    {u"Fairchild Semiconductor", u"CD, DM, MM, NM, NMC"},
    {u"Fujitsu", u"MB, MBM"},
    {u"GEC Plessey", u"MVA, SL, ZN"},
    {u"Harris Semiconductor", u"AD, CA, CD, CDP, CP, CS, DG, H, HA, HFA, HI, HIN, HIP, HV, ICL, ICM"},
    {u"Hewlett-Packard", u"HCPL, HCTL, HPM"},
    {u"Hitachi", u"HA, HD, HM"},
    {u"Holtek Microelectronics", u"HT"},
    {u"Honeywell", u"SS"},
    {u"Hyundai", u"HY"},
    {u"IC Works", u"W"},
    {u"Infineon Technologies", u"SAB, SABC, SDA, TBA, TBB, TCA, TDA"},
    {u"Information Storage Devices", u"ISD"},
    {u"Integrated Device Technology", u"IDT"},
    {u"Intel", u"D, N, P, PA"},
    {u"International Rectifier", u"IR"},
    {u"ISSI", u"IS"},
    {u"ITT Semiconductors", u"MCU, MDA, MSP, SAA, TBA, TDA, TPU"},
    {u"Korea Electronics (KEC)", u"KIA"},
    {u"Lattice Semiconductor", u"GAL, ISPLSI"},
    {u"LG Semicon", u"GL, GM, GMM"},
    {u"Linear Technology", u"LTC, PLT"},
    {u"Linfinity Microelectronics", u"LX, SG"},
    {u"LSI Computer Sytems", u"LS"},
    {u"Lucent Technologies", u"ATT"},
    {u"Macronix International", u"MX"},
    {u"Matsushita Electronic Components", u"AN, MN"},
    {u"Maxim", u"MAX, MX, SI"},
    {u"Micrel Semiconductor", u"MIC"},
    {u"Micro Linear", u"ML"},
    {u"Microchip Technology", u"PIC"},
    {u"Mitel Semiconductor", u"MT"},
    {u"Mitsubishi Semiconductor", u"M"},
    {u"Motorola", u"LF, MC, MCCS, MCM, MCT, SG, SN, TCA, TDA, TL, UA, UAA, UC, ULN, XC"},
    {u"National Semiconductor", u"ADC, CLC, COP, DAC, DP, DS, LF, LH, LM, LMC, LMD, LMF, LMX, LP, LPC, MF, MM, TP"},
    {u"NEC", u"UPC, UPD"},
    {u"Newport Components", u"NSC"},
    {u"Nippon Precision Circuits", u"SM"},
    {u"NJR", u"NJM"},
    {u"OKI Semiconductor", u"MSC, MSM"},
    {u"Optek Technology", u"OHN"},
    {u"Paradigm Technology", u"PDM"},
    {u"Performance Semiconductor", u"P"},
    {u"Philips Semiconductor", u"HEF, MAB, N, NE, PC, PCD, PCF, PLC, PLS, PZ, S, SA, SAA, SAB, SC, SCC, SCN, SE, TBA, "
                               u"TCA, TDA, TEA, TSA, UA, UMA"},
    {u"Quality Semiconductor", u"QS"},
    {u"Raytheon Semiconductor", u"RC, TMC"},
    {u"Rockwell Semiconductor Systems", u"R"},
    {u"Rohm", u"BA, BU"},
    {u"Samsung Semiconductor", u"KA, KM, KMM"},
    {u"Sanken", u"SI, STRD, STRF, STRM, STRS"},
    {u"Sanyo", u"L, LA, LB, LC, STK"},
    {u"SEEQ Technology", u"NQ, PQ"},
    {u"Seiko Epson", u"RTC"},
    {u"Sharp", u"IX"},
    {u"Silicon Storage Technology", u"PH"},
    {u"Sony", u"CX, CXK"},
    {u"Standard Microsystems", u"COM, KR"},
    {u"STMicroelectronics",
     u"AVS, EF, GSD, HCF, L, LM, LS, M, MC, MK, SG, ST, STV, TBA, TD, TDA, TDB, TDE, TEA, TL, TS, TSH, UC, ULN"},
    {u"Supertex", u"HV"},
    {u"TelCom Semiconductor", u"TC, TCM"},
    {u"Telefunken", u"TBA, TDA, TEA, U, UAA"},
    {u"TEMIC", u"CM, DG, HM, IP, P, S, SD, SI, U"},
    {u"Texas Instruments", u"MC, NE, OP, RS, SG, SN, TIBPAL, TL, TLC, TLE, TM, TMS, UA, ULN"},
    {u"Toshiba", u"TA, TC, TD, THM, TMP, TMPZ"},
    {u"United Microelectronics (UMC)", u"UM"},
    {u"United Microelectronics(UMC)", u"UMC"},
    {u"Unitrode", u"L, UC, UCC"},
    {u"USMikroChips", u"ULN"},
    {u"Vantis", u"MACH, PALCE"},
    {u"Waferscale Integration", u"PSD"},
    {u"Western Digital", u"WD"},
    {u"Xicor", u"X"},
    {u"Zentrum Mikroelektronik Dresden", u"U, UD"},
    {u"Zetex Semiconductors", u"ZH, ZLDO, ZM, ZMR, ZR, ZRA, ZRB, ZREF, ZRT, ZSD, ZSM"},
    {u"Zilog", u"Z"},
};

// Four and more makers do not fit three lines one by one.
constexpr CrowdedPrefix crowded[] = {
    {u"SG", {u"SG - Linfinity Microelectronics", u"SG - Motorola, STMicroelectronics", u"SG - Texas Instruments"}},
    {u"TBA",
     {u"TBA - Infineon Technologies", u"TBA - ITT Semiconductors, Philips Semiconductor",
      u"TBA - STMicroelectronics, Telefunken"}},
    {u"TDA",
     {u"TDA - Infineon Technologies, ITT Semiconductors", u"TDA - Motorola, Philips Semiconductor",
      u"TDA - STMicroelectronics, Telefunken"}},
    {u"ULN",
     {u"ULN - Allegro Microsystems", u"ULN - Motorola, STMicroelectronics", u"ULN - Texas Instruments, USMikroChips"}},
};

// Prefix -> makers, sorted case-blind, built once from the table above.
const QHash<QString, QStringList> &makersByPrefix()
{
    static const QHash<QString, QStringList> index = [] {
        QHash<QString, QStringList> h;
        for (const MakerPrefixes &row : makers) {
            for (QStringView prefix : QStringView(row.prefixes).split(u','))
                h[prefix.trimmed().toString()].append(shell::text(row.maker));
        }
        for (QStringList &names : h)
            std::sort(names.begin(), names.end(),
                      [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return h;
    }();
    return index;
}

QString entry(const QString &prefix, const QString &maker)
{
    return prefix + QStringLiteral(" - ") + maker;
}

} // namespace

QStringList makersOf(const QString &prefix)
{
    return makersByPrefix().value(prefix);
}

QStringList manufacturerListEntries()
{
    QStringList entries;
    for (const MakerPrefixes &row : makers) {
        for (QStringView prefix : QStringView(row.prefixes).split(u','))
            entries.append(entry(prefix.trimmed().toString(), shell::text(row.maker)));
    }
    return entries;
}

shell::Answer manufacturerLookup(const QString &text, const shell::Opener &list)
{
    if (text.isEmpty()) {
        shell::Answer a = allLines({});
        a.window = list;
        return a;
    }
    const QStringList names = makersOf(text);
    if (names.isEmpty())
        return allLines(notFoundText());
    if (names.size() > 3) {
        for (const CrowdedPrefix &c : crowded) {
            if (text == QStringView(c.prefix))
                return allLines(shell::text(c.lines[0]), shell::text(c.lines[1]), shell::text(c.lines[2]));
        }
    }
    QString lines[3];
    for (qsizetype i = 0; i < names.size() && i < 3; ++i)
        lines[i] = entry(text, names[i]);
    return allLines(lines[0], lines[1], lines[2]);
}

} // namespace tarvel::lookups
