#include "engine/certificate/mastertemplates.h"

#include "engine/certificate/masterlayouts.h"

#include "base/language.h"

#include <QLatin1Char>

namespace certificate {
namespace {

using language::gl;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Basic's layout: the landscape four-generation box. Pair 106 is far off the
// page (its left below -2 billion) and is kept as it stands.
const QString basicPositions = QStringLiteral(
    "10,8,998,353,988,161,1007,92,1007,211,1009,326,1010,445,1018,79,1017,136,1017,199,1018,252,1019,310,"
    "1020,368,1020,431,1020,491,1029,71,1028,99,1026,128,1027,160,1027,190,1027,216,1027,244,1028,271,"
    "1029,299,1028,331,1029,360,1028,392,1028,420,1027,454,1027,483,1029,511,717,634,717,598,717,562,717,"
    "526,717,490,717,455,717,418,717,382,718,346,717,310,717,274,717,238,717,203,717,168,717,131,717,96,"
    "483,98,483,168,482,238,482,311,482,382,482,453,482,526,482,596,10,454,247,525,247,419,247,240,247,"
    "131,10,167,1042,67,1042,82,1041,96,1041,112,1042,127,1042,143,1042,157,1042,170,1042,185,1041,198,"
    "1040,227,1041,241,1041,256,1041,212,3,145,240,110,478,75,716,74,1041,52,1041,269,1040,284,1040,298,"
    "1041,313,1041,327,1042,343,1041,359,1041,374,1041,389,1041,404,1041,418,1041,434,1041,449,1042,464,"
    "1041,478,1041,493,1042,508,1043,526,1002,570,9,623,10,641,999,118,223,10,1000,552,701,25,"
    "-2147482645,217,698,5,10,312,643,6,");

// The default form's layout; 49 pairs park their object off the page (left 4000).
const QString defaultFormPositions = QStringLiteral(
    "27,50,260,147,1113,208,510,119,511,234,512,351,513,470,759,99,759,160,759,218,759,278,760,338,760,"
    "399,761,456,761,513,4000,86,4000,114,4000,148,4000,179,4000,206,4000,236,4000,268,4000,297,4000,327,"
    "4000,358,4000,385,4000,415,4000,445,4000,475,4000,505,4000,535,775,537,772,507,772,480,773,452,772,"
    "421,772,392,772,359,773,331,772,300,773,271,770,242,770,213,771,184,772,153,769,121,769,94,520,115,"
    "520,174,522,229,522,289,521,346,523,406,523,465,524,525,28,436,272,498,272,374,270,267,272,144,28,"
    "266,4000,80,4000,95,4000,108,4000,123,4000,142,4000,157,4000,173,4000,188,4000,203,4000,217,4000,"
    "248,4000,265,4000,280,4000,233,32,252,258,133,509,106,757,83,4000,65,4000,294,4000,309,4000,324,"
    "4000,339,4000,355,4000,370,4000,382,4000,397,4000,412,4000,427,4000,442,4000,457,4000,472,4000,487,"
    "4000,502,4000,517,4000,532,4000,547,9,475,42,559,475,615,261,379,239,41,469,578,27,557,1102,267,476,"
    "602,29,150,408,577,");

TemplateValues basicValues()
{
    TemplateValues v;
    v.Orientation = 1;
    v.Margin = 1;
    v.fontSize = 8;
    v.FontName = QStringLiteral("Times New Roman");
    v.FontColour = QStringLiteral("0,0,0");
    v.FontBold = 1;
    v.FontItalic = 0;
    v.titlefontSize = 12;
    v.TitleFontName = QStringLiteral("Times New Roman");
    v.TitleFontColour = QStringLiteral("0,55,55");
    v.titleFontBold = 1;
    v.titlefontitalic = 1;
    v.subjectfontSize = 9;
    v.subjectFontName = QStringLiteral("Times New Roman");
    v.subjectFontColour = QStringLiteral("0,0,0");
    v.subjectFontBold = 1;
    v.subjectfontitalic = 0;
    v.customFontSize = 18;
    v.customFontName = QStringLiteral("Times New Roman");
    v.customFontColour = QStringLiteral("0,66,66");
    v.customfontBold = 1;
    v.customfontItalic = 1;
    v.customFontSize_1 = 12;
    v.customFontName_1 = QStringLiteral("Arial");
    v.customFontColour_1 = QStringLiteral("0,0,0");
    v.customfontBold_1 = 0;
    v.customfontItalic_1 = 0;
    v.otherDetails = QStringLiteral("Pedigree of [name]");
    v.otherDetails_1 = QStringLiteral("Custom text 2");
    v.showBorder = 0;
    v.showShadow = 0;
    v.showNotes = 0;
    v.bracketWidth = 0;
    v.lineColour = QStringLiteral("0,0,0");
    v.picsize = QStringLiteral("112");
    v.logoSize = QStringLiteral("33");
    v.background = QStringLiteral("Blank");
    v.wrapLength = 45;
    v.prefixPartColour = 0;
    v.suffixPartColour = 0;
    v.prefixColour = QStringLiteral("255,0,0");
    v.nameColour = QStringLiteral("0,0,0");
    v.suffixColour = QStringLiteral("0,64,0");
    v.ShowThumbnails = 0;
    v.bracketType = QStringLiteral("Lines");
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]");
    v.gen1 = QStringLiteral("[parenttitle]: [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]");
    v.gen2 = QStringLiteral("[parenttitle]: [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen3 = v.gen2;
    v.gen4 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]\n[breed] / [Colour]");
    v.gen5 = QStringLiteral("[prefix] [name] [suffix]");
    v.objectPositions = basicPositions;
    v.transparency = 0;
    v.transparencyLogo = 0;
    v.certLeft = 0;
    v.certTop = 0;
    v.signed_ = certificationLine();
    v.genPicSize = QStringLiteral("0");
    v.plainText = QString();
    v.overlay = 1;
    v.overlayType = QStringLiteral("4g box");
    return v;
}

} // namespace

// ------------------------------------------------------------ names

MasterTemplateNames::MasterTemplateNames()
    : letter_(gl("generation").left(1)), portrait_(gl("Portrait")), landscape_(gl("Landscape")),
      vertical_(gl("Vertical"))
{
}

QString MasterTemplateNames::generationName(int generations, const QString& word) const
{
    return QString::number(generations) + letter_ + QStringLiteral(" (") + word + QLatin1Char(')');
}

QString MasterTemplateNames::name(MasterTemplate master) const
{
    const QString box = QStringLiteral("Box");
    switch (master) {
    case MasterTemplate::Basic: return gl("Basic");
    case MasterTemplate::Individual: return gl("Individual");
    case MasterTemplate::BirthCertificate: return gl("Birth Certificate");
    case MasterTemplate::Story: return gl("Story");
    case MasterTemplate::ThreeGenerationsVertical: return generationName(3, vertical_);
    case MasterTemplate::ThreeGenerationsLandscape: return generationName(3, landscape_);
    case MasterTemplate::ThreeGenerationsPortrait: return generationName(3, portrait_);
    case MasterTemplate::FourGenerationsLandscape: return generationName(4, landscape_);
    case MasterTemplate::FourGenerationsVertical: return generationName(4, vertical_);
    case MasterTemplate::FourGenerationsPortrait: return generationName(4, portrait_);
    case MasterTemplate::FiveGenerationsLandscape: return generationName(5, landscape_);
    case MasterTemplate::FiveGenerationsPortrait: return generationName(5, portrait_);
    case MasterTemplate::FiveGenerationsBox: return generationName(5, box);
    }
    return QString();
}

QStringList MasterTemplateNames::listRows() const
{
    using M = MasterTemplate;
    return {name(M::Basic),
            name(M::Individual),
            name(M::BirthCertificate),
            name(M::Story),
            masterListSeparator,
            name(M::ThreeGenerationsVertical),
            name(M::ThreeGenerationsLandscape),
            name(M::ThreeGenerationsPortrait),
            masterListSeparator,
            generationName(4, QStringLiteral("Box")),
            name(M::FourGenerationsLandscape),
            name(M::FourGenerationsPortrait),
            masterListSeparator,
            name(M::FiveGenerationsBox),
            name(M::FiveGenerationsLandscape),
            name(M::FiveGenerationsPortrait)};
}

std::optional<MasterTemplate> MasterTemplateNames::masterFor(const QString& name) const
{
    using M = MasterTemplate;
    if (sameName(name, this->name(M::Basic)) || sameName(name, generationName(4, QStringLiteral("Box"))))
        return M::Basic;
    // The designer's order: the first name that matches decides.
    for (const M master : {M::Individual, M::BirthCertificate, M::Story, M::ThreeGenerationsVertical,
                           M::ThreeGenerationsLandscape, M::ThreeGenerationsPortrait, M::FourGenerationsLandscape,
                           M::FourGenerationsVertical, M::FourGenerationsPortrait, M::FiveGenerationsLandscape,
                           M::FiveGenerationsPortrait, M::FiveGenerationsBox}) {
        if (sameName(name, this->name(master))) return master;
    }
    return std::nullopt;
}

PresetChoice choosePreset(const QString& name)
{
    if (sameName(name, QStringLiteral("reset"))) return {PresetChoice::Kind::Reset, MasterTemplate::Basic};
    if (const auto master = MasterTemplateNames().masterFor(name)) return {PresetChoice::Kind::Master, *master};
    return {PresetChoice::Kind::Stored, MasterTemplate::Basic};
}

// ------------------------------------------------------------ values

TemplateValues masterTemplateValues(MasterTemplate master)
{
    return masterFromBasic(master, basicValues());
}

std::optional<TemplateValues> masterTemplateByName(const QString& name)
{
    const PresetChoice choice = choosePreset(name);
    if (choice.kind != PresetChoice::Kind::Master) return std::nullopt;
    return masterTemplateValues(choice.master);
}

TemplateValues defaultFormValues()
{
    TemplateValues v;
    v.Orientation = 1;
    v.Margin = 0;
    v.fontSize = 8;
    v.FontName = QStringLiteral("Times New Roman");
    v.FontColour = QStringLiteral("0,0,0");
    v.FontBold = 1;
    v.FontItalic = 0;
    v.titlefontSize = 18;
    v.TitleFontName = QStringLiteral("Times New Roman");
    v.TitleFontColour = QStringLiteral("0,0,0");
    v.titleFontBold = 1;
    v.titlefontitalic = 1;
    v.subjectfontSize = 10;
    v.subjectFontName = QStringLiteral("Times New Roman");
    v.subjectFontColour = QStringLiteral("0,0,0");
    v.subjectFontBold = 1;
    v.subjectfontitalic = 0;
    v.customFontSize = 22;
    v.customFontName = QStringLiteral("Times New Roman");
    v.customFontColour = QStringLiteral("0,0,0");
    v.customfontBold = 1;
    v.customfontItalic = 1;
    v.customFontSize_1 = 12;
    v.customFontName_1 = QStringLiteral("Arial");
    v.customFontColour_1 = QStringLiteral("0,0,0");
    v.customfontBold_1 = 0;
    v.customfontItalic_1 = 0;
    v.otherDetails = QStringLiteral("Pedigree of [prefix] [name] [suffix]");
    v.otherDetails_1 = QString();
    v.showBorder = 1;
    v.showShadow = 1;
    v.showNotes = 0;
    v.bracketWidth = 1;
    v.lineColour = QStringLiteral("0,64,128");
    v.picsize = QStringLiteral("87");
    v.logoSize = QStringLiteral("33");
    v.background = QStringLiteral("Blue");
    v.wrapLength = 50;
    v.prefixPartColour = 0;
    v.suffixPartColour = 0;
    v.prefixColour = QStringLiteral("255,0,0");
    v.nameColour = QStringLiteral("0,0,0");
    v.suffixColour = QStringLiteral("0,0,255");
    v.ShowThumbnails = 0;
    v.bracketType = QStringLiteral("Lines");
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]");
    v.gen1 = QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]");
    v.gen2 = QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]");
    v.gen3 = QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nColor: [Color]");
    v.gen4 = QStringLiteral("[prefix] [name] [suffix]\nColor: [Color]");
    v.gen5 = QStringLiteral("[prefix] [name] [suffix]");
    v.objectPositions = defaultFormPositions;
    v.transparency = 0;
    v.transparencyLogo = 60;
    v.certLeft = 50;
    v.certTop = 50;
    v.signed_ = certificationLine();
    v.genPicSize = QStringLiteral("0");
    v.plainText = QString();
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

} // namespace certificate
