#include "engine/certificate/masterlayouts.h"

namespace certificate {
namespace {

// Position lists: a left and a top for each of the layout surface's 109
// labels and canvases in control order, each number followed by a comma.
// Objects a layout does not show stand beyond the page's right edge (left
// 4000, or 1007 and more); a few pairs hold values far out of range, which
// are applied as they stand.
const QString individualPositions = QStringLiteral(
    "59,83,1011,383,693,147,1015,90,1021,210,1027,330,1112,453,1132,62,1152,124,1172,186,1092,248,1112,"
    "311,1132,373,1152,435,1172,497,1092,54,1112,84,1132,115,1152,146,1172,177,1092,208,1112,239,1132,"
    "270,1152,301,1172,332,1092,363,1112,394,1132,425,1152,456,1172,487,1092,518,1272,524,1264,492,1256,"
    "461,1248,430,1240,399,1232,368,1224,337,1216,306,1208,274,1200,243,1192,212,1344,181,1336,150,1328,"
    "119,1320,88,1312,57,1248,77,1256,139,1264,201,1272,263,1280,326,1288,388,1296,450,1304,513,706,394,"
    "1240,477,1232,356,1224,231,1216,108,706,144,1280,51,1288,66,1296,81,1304,97,1312,112,1320,128,1328,"
    "143,1336,159,1344,174,1192,190,1208,221,1216,236,1224,252,1200,205,706,120,1373,50,1446,60,1519,70,"
    "1592,80,1232,267,1240,283,1248,298,1256,314,1264,329,1272,345,1280,360,1288,376,1296,391,1304,407,"
    "1312,422,1320,438,1328,453,1336,469,1344,484,1192,500,1200,515,1208,531,-2147482118,456,706,613,59,"
    "595,1007,420,59,40,1592,600,706,520,-2147482182,30,330,23,59,185,600,23,");

const QString birthCertificatePositions = QStringLiteral(
    "271,190,1007,157,1041,147,992,80,1002,204,1012,329,1022,453,4000,62,4000,124,4000,186,4000,248,4000,"
    "311,4000,373,4000,435,4000,497,4000,54,4000,84,4000,115,4000,146,4000,177,4000,208,4000,239,4000,"
    "270,4000,301,4000,332,4000,363,4000,394,4000,425,4000,456,4000,487,4000,518,4000,524,4000,492,4000,"
    "461,4000,430,4000,399,4000,368,4000,337,4000,306,4000,274,4000,243,4000,212,4000,181,4000,150,4000,"
    "119,4000,88,4000,57,986,77,992,139,998,201,1004,263,1010,326,1016,388,1022,450,1028,513,500,335,980,"
    "477,974,356,968,231,962,108,156,335,4000,51,4000,66,4000,81,4000,97,4000,112,4000,128,4000,143,4000,"
    "159,4000,174,4000,190,4000,221,4000,236,4000,252,4000,205,156,312,990,22,1000,60,4000,42,4000,36,"
    "4000,267,4000,283,4000,298,4000,314,4000,329,4000,345,4000,360,4000,376,4000,391,4000,407,4000,422,"
    "4000,438,4000,453,4000,469,4000,484,4000,500,4000,515,4000,531,1072,456,156,617,156,570,982,359,271,"
    "120,170,40,156,470,1096,22,156,440,520,180,652,460,");

const QString storyPositions = QStringLiteral(
    "60,58,1011,383,1025,188,1090,80,1110,204,1030,329,1050,453,1070,62,1090,124,1110,186,1030,248,1050,"
    "311,1070,373,1090,435,1110,497,1030,54,1050,84,1070,115,1090,146,1110,177,1030,208,1050,239,1070,"
    "270,1090,301,1110,332,1030,363,1050,394,1070,425,1090,456,1110,487,1030,518,1230,524,1222,492,1214,"
    "461,1206,430,1198,399,1190,368,1182,337,1174,306,1166,274,1158,243,1150,212,1302,181,1294,150,1286,"
    "119,1278,88,1270,57,1206,77,1214,139,1222,201,1230,263,1238,326,1246,388,1254,450,1262,513,60,380,"
    "1198,477,1190,356,1182,231,1174,108,60,230,1238,51,1246,66,1254,81,1262,97,1270,112,1278,128,1286,"
    "143,1294,159,1302,174,1150,190,1166,221,1174,236,1182,252,1158,205,60,205,1380,50,1440,60,1500,70,"
    "1560,80,1190,267,1198,283,1206,298,1214,314,1222,329,1230,345,1238,360,1246,376,1254,391,1262,407,"
    "1270,422,1278,438,1286,453,1294,469,1302,484,1150,500,1158,515,1166,531,-2147482118,456,700,640,60,"
    "610,1070,359,60,18,1300,600,60,500,-2147482182,30,600,15,390,200,840,60,");

const QString threeVerticalPositions = QStringLiteral(
    "376,92,1027,115,1017,107,1032,210,1037,240,1042,270,1047,300,4000,62,4000,124,4000,186,4000,248,"
    "4000,311,4000,373,4000,435,4000,497,4000,54,4000,84,4000,115,4000,146,4000,177,4000,208,4000,239,"
    "4000,270,4000,301,4000,332,4000,363,4000,394,4000,425,4000,456,4000,487,4000,518,4000,524,4000,492,"
    "4000,461,4000,430,4000,399,4000,368,4000,337,4000,306,4000,274,4000,243,4000,212,4000,181,4000,150,"
    "4000,119,4000,88,4000,57,20,455,135,455,250,455,365,455,480,455,595,455,710,455,825,455,628,205,743,"
    "330,513,330,282,330,52,330,167,205,4000,51,4000,66,4000,81,4000,97,4000,112,4000,128,4000,143,4000,"
    "159,4000,174,4000,190,4000,221,4000,236,4000,252,4000,205,17,183,17,308,17,433,4000,42,4000,36,4000,"
    "267,4000,283,4000,298,4000,314,4000,329,4000,345,4000,360,4000,376,4000,391,4000,407,4000,422,4000,"
    "438,4000,453,4000,469,4000,484,4000,500,4000,515,4000,531,17,600,700,600,250,630,1027,180,230,36,17,"
    "640,17,560,1100,600,340,10,40,60,69,30,");

const QString threeGenerationPositions = QStringLiteral(
    "30,259,450,137,224,195,680,105,680,233,680,360,680,488,4000,62,4000,124,4000,186,4000,248,4000,311,"
    "4000,373,4000,435,4000,497,4000,54,4000,84,4000,115,4000,146,4000,177,4000,208,4000,239,4000,270,"
    "4000,301,4000,332,4000,363,4000,394,4000,425,4000,456,4000,487,4000,518,4000,524,4000,492,4000,461,"
    "4000,430,4000,399,4000,368,4000,337,4000,306,4000,274,4000,243,4000,212,4000,181,4000,150,4000,119,"
    "4000,88,4000,57,696,100,696,162,696,228,696,290,696,355,696,417,696,483,696,545,240,450,466,514,466,"
    "386,466,259,466,131,240,195,4000,51,4000,66,4000,81,4000,97,4000,112,4000,128,4000,143,4000,159,"
    "4000,174,4000,190,4000,221,4000,236,4000,252,4000,205,240,175,466,111,696,80,4000,42,4000,36,4000,"
    "267,4000,283,4000,298,4000,314,4000,329,4000,345,4000,360,4000,376,4000,391,4000,407,4000,422,4000,"
    "438,4000,453,4000,469,4000,484,4000,500,4000,515,4000,531,30,470,30,640,240,620,450,392,240,32,30,"
    "520,30,360,1100,600,300,8,30,120,880,8,");

const QString fourGenerationPositions = QStringLiteral(
    "49,169,271,151,1023,212,494,116,494,249,494,383,494,516,719,98,719,165,719,232,719,299,719,365,719,"
    "432,719,499,719,566,1023,54,1023,84,1023,115,1023,146,1023,177,1023,208,1023,239,1023,270,1023,301,"
    "1023,332,1023,363,1023,394,1023,425,1023,456,1023,487,1023,518,735,591,735,560,735,524,735,493,735,"
    "458,735,427,735,391,735,360,735,324,735,293,735,257,735,226,735,191,735,160,735,124,735,93,510,108,"
    "510,175,510,242,510,309,510,375,510,442,510,509,510,576,155,475,287,542,287,409,287,275,287,142,155,"
    "209,1023,51,1023,66,1023,81,1023,97,1023,112,1023,128,1023,143,1023,159,1023,174,1023,190,1023,221,"
    "1023,236,1023,252,1023,205,155,189,287,122,510,88,735,73,1023,36,1023,267,1023,283,1023,298,1023,"
    "314,1023,329,1023,345,1023,360,1023,376,1023,391,1023,407,1023,422,1023,438,1023,453,1023,469,1023,"
    "484,1023,500,1023,515,1023,531,287,600,120,600,120,620,271,417,300,55,510,620,120,560,1023,"
    "-21474836480,300,36,49,36,880,36,");

const QString fourVerticalPositions = QStringLiteral(
    "406,89,1039,72,1020,212,1044,80,1046,204,1048,329,1050,453,1052,62,1054,124,1056,186,1058,248,1060,"
    "311,1062,373,1064,435,1066,497,1068,54,1070,84,1072,115,1074,146,1076,177,1078,208,1080,239,1082,"
    "270,1084,301,1086,332,1088,363,1090,394,1092,425,1094,456,1096,487,1098,518,824,484,824,432,709,484,"
    "709,432,594,484,594,432,479,484,479,432,364,484,364,432,249,484,249,432,134,484,134,432,19,484,19,"
    "432,19,360,134,360,249,360,364,360,479,360,594,360,709,360,824,360,623,215,738,295,508,295,277,295,"
    "47,295,162,215,1098,51,1098,66,1098,81,1098,97,1098,112,1098,128,1098,143,1098,159,1098,174,1098,"
    "190,1098,221,1098,236,1098,252,1098,205,17,195,17,277,17,342,17,414,1098,36,1098,267,1098,283,1098,"
    "298,1098,314,1098,329,1098,345,1098,360,1098,376,1098,391,1098,407,1098,422,1098,438,1098,453,1098,"
    "469,1098,484,1098,500,1098,515,1098,531,500,610,17,610,17,646,1042,359,250,34,500,646,17,560,1020,"
    "-21474836480,380,12,215,75,700,80,");

const QString fiveLandscapePositions = QStringLiteral(
    "26,67,190,128,1041,38,383,92,383,227,383,361,383,496,576,75,576,142,576,209,576,277,576,344,576,411,"
    "576,478,576,546,769,63,769,97,769,131,769,164,769,198,769,232,769,265,769,299,769,332,769,366,769,"
    "400,769,433,769,467,769,501,769,534,769,568,592,572,592,539,592,505,592,472,592,438,592,404,592,371,"
    "592,337,592,303,592,270,592,236,592,202,592,169,592,135,592,101,592,68,399,85,399,152,399,219,399,"
    "287,399,354,399,421,399,488,399,556,26,455,206,522,206,387,206,253,206,118,26,186,785,58,785,77,785,"
    "92,785,111,785,126,785,145,785,159,785,178,785,193,785,212,785,246,785,260,785,279,785,227,26,166,"
    "206,98,399,65,592,48,785,38,785,294,785,313,785,327,785,346,785,361,785,380,785,395,785,414,785,428,"
    "785,447,785,462,785,481,785,496,785,515,785,529,785,548,785,563,785,582,26,590,26,606,206,606,190,"
    "397,206,28,399,590,26,556,1042,300,26,28,26,335,880,590,");

const QString fivePortraitPositions = QStringLiteral(
    "26,67,194,116,1023,38,386,79,386,216,386,352,386,488,577,61,577,129,577,198,577,266,577,334,577,402,"
    "577,470,577,538,769,50,769,84,769,118,769,152,769,186,769,220,769,254,769,288,769,322,769,356,769,"
    "391,769,425,769,459,769,493,769,527,769,561,593,566,593,531,593,497,593,463,593,429,593,395,593,361,"
    "593,327,593,293,593,259,593,225,593,191,593,156,593,122,593,88,593,54,402,71,402,139,402,208,402,"
    "276,402,344,402,412,402,480,402,548,26,446,210,514,210,378,210,242,210,105,26,174,785,45,785,64,785,"
    "79,785,98,785,113,785,132,785,147,785,166,785,181,785,200,785,234,785,249,785,268,785,215,26,154,"
    "210,85,402,51,593,34,785,25,785,283,785,302,785,317,785,336,785,351,785,370,785,386,785,405,785,420,"
    "785,439,785,454,785,473,785,488,785,507,785,522,785,541,785,556,785,575,26,590,26,606,210,606,194,"
    "388,270,28,402,590,26,556,1023,300,26,28,26,330,880,590,");

const QString fiveBoxPositions = QStringLiteral(
    "6,6,1023,335,1023,187,1027,62,1028,211,1030,359,1031,508,1033,40,1034,115,1035,189,1037,264,1038,"
    "338,1040,413,1041,487,1043,562,1044,27,1045,65,1047,102,1048,139,1050,176,1051,213,1053,251,1054,"
    "288,1055,325,1057,362,1058,400,1060,437,1061,474,1063,511,1064,548,1066,586,579,590,579,553,579,516,"
    "579,479,579,441,579,404,579,367,579,330,579,292,579,255,579,218,579,181,579,143,579,106,579,69,579,"
    "32,388,50,388,125,388,199,388,274,388,348,388,423,388,497,388,572,6,460,197,534,197,385,197,237,197,"
    "88,6,162,770,22,770,42,770,59,770,79,770,96,770,116,770,134,770,153,770,171,770,191,770,228,770,245,"
    "770,265,770,208,6,145,197,71,388,33,579,15,770,6,770,283,770,302,770,320,770,339,770,357,770,377,"
    "770,394,770,414,770,431,770,451,770,469,770,488,770,506,770,526,770,543,770,563,770,580,770,600,6,"
    "620,6,643,197,643,1025,402,0,0,388,8,6,580,1023,-21474836480,388,6,290,6,6,600,");

// Individual: the subject and its parents on "Fancy", a large photo.
TemplateValues individual(TemplateValues v)
{
    v.Margin = 0;
    v.fontSize = 9;
    v.FontName = QStringLiteral("Arial");
    v.FontColour = QStringLiteral("64,0,64");
    v.titlefontSize = 14;
    v.TitleFontColour = QStringLiteral("4,0,0");
    v.titleFontBold = 0;
    v.subjectfontSize = 10;
    v.subjectFontName = QStringLiteral("Arial");
    v.subjectFontColour = QStringLiteral("64,0,64");
    v.customFontSize = 22;
    v.customFontName = QStringLiteral("Times New Roman");
    v.customFontColour = QStringLiteral("5,1,0");
    v.customfontBold = 1;
    v.customfontItalic = 0;
    v.customFontSize_1 = 10;
    v.customFontName_1 = QStringLiteral("times new roman");
    v.otherDetails = QStringLiteral("[prefix] [name] [suffix]");
    v.otherDetails_1 = QStringLiteral("xxxxx\n");
    v.bracketWidth = 2;
    v.lineColour = QStringLiteral("0,0,0");
    v.picsize = QStringLiteral("320");
    v.logoSize = QStringLiteral("47");
    v.background = QStringLiteral("Fancy");
    v.wrapLength = 60;
    v.nameColour = QStringLiteral("64,0,64");
    v.suffixColour = QStringLiteral("0,128,0");
    v.bracketType = QStringLiteral("Swirls");
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]\nCOI: [coi]");
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]\nCOI: [coi]\n");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]");
    v.gen3 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColor: [Color]");
    v.gen4 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nColor: [Color]");
    v.gen5 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]");
    v.objectPositions = individualPositions;
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

// Birth Certificate: the subject's name and "BIRTH CERTIFICATE" as custom
// texts, the subject and its parents; the further generations off the page.
TemplateValues birthCertificate(TemplateValues v)
{
    v.Margin = 0;
    v.fontSize = 11;
    v.FontName = QStringLiteral("Arial");
    v.FontColour = QStringLiteral("10,7,3");
    v.titlefontSize = 16;
    v.TitleFontColour = QStringLiteral("40,66,15");
    v.titleFontBold = 0;
    v.subjectfontSize = 11;
    v.subjectFontName = QStringLiteral("Arial");
    v.subjectFontColour = QStringLiteral("62,15,15");
    v.customFontSize = 28;
    v.customFontName = QStringLiteral("Arial");
    v.customFontColour = QStringLiteral("34,125,22");
    v.customfontBold = 0;
    v.customfontItalic = 0;
    v.customFontSize_1 = 48;
    v.customFontName_1 = QStringLiteral("Arial");
    v.otherDetails = QStringLiteral("[prefix] [name] [suffix]\n");
    v.otherDetails_1 = QStringLiteral("BIRTH CERTIFICATE");
    v.bracketWidth = 3;
    v.lineColour = QStringLiteral("0,0,91");
    v.picsize = QStringLiteral("91");
    v.logoSize = QStringLiteral("33");
    v.background = QStringLiteral("Birth Certificate");
    v.wrapLength = 36;
    v.nameColour = QStringLiteral("10,7,3");
    v.suffixColour = QStringLiteral("0,128,0");
    v.bracketType = QStringLiteral("Swirls");
    // The subject's name stands in the first custom text, not in its box.
    v.gen0 = QStringLiteral("Sex: [sex]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\nRegistration : [tag]\n"
                            "Call Name: [callname]\n");
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen3 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]");
    v.gen4 = QStringLiteral("[prefix] [name] [suffix]\nColour: [Colour]");
    v.objectPositions = birthCertificatePositions;
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

// Story: Individual with the animal's life story under its name in the
// subject's box, and a larger photo.
TemplateValues story(TemplateValues v)
{
    v = individual(v);
    v.showBorder = 0;
    v.picsize = QStringLiteral("327");
    v.wrapLength = 100;
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\n[story]");
    v.objectPositions = storyPositions;
    v.transparencyLogo = 0;
    v.genPicSize = QStringLiteral("0");
    return v;
}

// What the three three-generation layouts share.
TemplateValues threeGenerations(TemplateValues v)
{
    v.Margin = 0;
    v.fontSize = 8;
    v.FontName = QStringLiteral("Arial");
    v.FontColour = QStringLiteral("64,0,64");
    v.titlefontSize = 14;
    v.titleFontBold = 1;
    v.subjectfontSize = 10;
    v.subjectFontName = QStringLiteral("Arial");
    v.subjectFontColour = QStringLiteral("64,0,64");
    v.customFontSize = 24;
    v.customfontItalic = 1;
    v.customFontSize_1 = 12;
    v.customFontName_1 = QStringLiteral("Arial");
    v.otherDetails = QStringLiteral("Pedigree of [prefix] [name] [suffix]");
    v.otherDetails_1 = QString();
    v.nameColour = QStringLiteral("64,0,64");
    v.suffixColour = QStringLiteral("0,128,0");
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen3 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]");
    v.gen4 = QStringLiteral("[prefix] [name] [suffix]\nColour: [Colour]");
    v.gen5 = QStringLiteral("[prefix] [name] [suffix]");
    return v;
}

// 3g (Vertical): the subject on top, a row per generation, over "Tree"
// with the vertical overlay and the logo as a faint watermark.
TemplateValues threeVertical(TemplateValues v)
{
    v = threeGenerations(v);
    v.TitleFontColour = QStringLiteral("90,79,19");
    v.subjectFontColour = QStringLiteral("16,40,56");
    v.customFontColour = QStringLiteral("91,23,20");
    v.showBorder = 1;
    v.bracketWidth = 0;
    v.lineColour = QStringLiteral("0,0,91");
    v.picsize = QStringLiteral("82");
    v.logoSize = QStringLiteral("500");
    v.background = QStringLiteral("Tree");
    v.wrapLength = 25;
    v.bracketType = QStringLiteral("Swirls");
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n");
    v.objectPositions = threeVerticalPositions;
    v.transparencyLogo = 92;
    v.genPicSize = QStringLiteral("96");
    v.overlay = 1;
    v.overlayType = QStringLiteral("3g vert");
    return v;
}

// 3g (Landscape): three generations of ancestors in columns on "Fancy".
TemplateValues threeLandscape(TemplateValues v)
{
    const QString basicSubject = v.gen0;
    v = threeGenerations(v);
    v.TitleFontColour = QStringLiteral("148,23,81");
    v.customFontColour = QStringLiteral("148,23,81");
    v.showBorder = 0;
    v.bracketWidth = 3;
    v.lineColour = QStringLiteral("0,0,91");
    v.picsize = QStringLiteral("91");
    v.logoSize = QStringLiteral("33");
    v.background = QStringLiteral("Fancy");
    v.wrapLength = 36;
    v.bracketType = QStringLiteral("Swirls");
    v.gen0 = basicSubject;
    v.objectPositions = threeGenerationPositions;
    v.transparencyLogo = 0;
    v.genPicSize = QStringLiteral("0");
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

// 3g (Portrait): 3g (Landscape) upright with thin grey lines.
TemplateValues threePortrait(TemplateValues v)
{
    v = threeLandscape(v);
    v.Orientation = 0;
    v.bracketWidth = 2;
    v.lineColour = QStringLiteral("214,214,214");
    v.bracketType = QStringLiteral("Lines");
    return v;
}

// What the three four-generation layouts share.
TemplateValues fourGenerations(TemplateValues v)
{
    v.Margin = 0;
    v.fontSize = 8;
    v.FontName = QStringLiteral("Times New Roman");
    v.titlefontSize = 14;
    v.TitleFontColour = QStringLiteral("148,23,81");
    v.subjectfontSize = 10;
    v.subjectFontName = QStringLiteral("Times New Roman");
    v.subjectFontColour = QStringLiteral("148,23,81");
    v.customFontSize = 22;
    v.customFontColour = QStringLiteral("148,23,81");
    v.customFontSize_1 = 12;
    v.customFontColour_1 = QStringLiteral("0,0,0");
    v.otherDetails = QStringLiteral("Pedigree of [prefix] [name] [suffix]");
    v.otherDetails_1 = QString();
    v.showBorder = 0;
    v.bracketWidth = 1;
    v.lineColour = QStringLiteral("0,64,128");
    v.picsize = QStringLiteral("70");
    v.logoSize = QStringLiteral("33");
    v.background = QStringLiteral("Fancy");
    v.wrapLength = 50;
    v.suffixColour = QStringLiteral("0,0,255");
    v.gen0 = QStringLiteral("[prefix] [name] [suffix]\nSex: [sex]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]\nCOI: [coi]");
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]\n"
                            "Registration : [tag]\nCOI: [coi]");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColor: [Color]");
    v.gen3 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n");
    v.gen4 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]\nDOB: [dob]\n[breed] / [Colour]");
    v.gen5 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]");
    v.objectPositions = fourGenerationPositions;
    v.signed_ = certificationLine();
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

TemplateValues fourLandscape(TemplateValues v)
{
    v = fourGenerations(v);
    v.Orientation = 1;
    return v;
}

TemplateValues fourPortrait(TemplateValues v)
{
    v = fourGenerations(v);
    v.Orientation = 0;
    return v;
}

// 4g (Vertical): the subject on top, a row per generation, no certification.
TemplateValues fourVertical(TemplateValues v)
{
    v = fourLandscape(v);
    v.fontSize = 7;
    v.showBorder = 1;
    v.bracketWidth = 0;
    v.lineColour = QStringLiteral("165,25,102");
    v.picsize = QStringLiteral("101");
    v.background = QStringLiteral("Blank");
    v.gen4 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]\nBreed: [breed]\nColour: [Colour]\n");
    v.objectPositions = fourVerticalPositions;
    v.signed_ = QString();
    v.overlay = 1;
    v.overlayType = QStringLiteral("4g vert");
    return v;
}

// What the five-generation layouts share.
TemplateValues fiveGenerations(TemplateValues v)
{
    v.Margin = 0;
    v.otherDetails_1 = QString();
    v.signed_ = certificationLine();
    return v;
}

// 5g (Landscape) and 5g (Portrait): every generation in columns, the
// subject with its parents under it.
TemplateValues fiveColumns(TemplateValues v)
{
    v = fiveGenerations(v);
    v.titlefontSize = 18;
    v.bracketWidth = 1;
    v.lineColour = QStringLiteral("148,17,0");
    v.picsize = QStringLiteral("86");
    v.wrapLength = 100;
    v.suffixColour = QStringLiteral("4,51,255");
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]\n");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen3 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]\nDOB: [dob]\nColour: [Colour]\n");
    v.gen4 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nColour: [Colour]");
    v.gen5 = QStringLiteral("[parenttitleshort] [prefix] [name] [suffix]");
    v.overlay = 0;
    v.overlayType = QString();
    return v;
}

TemplateValues fiveLandscape(TemplateValues v)
{
    v = fiveColumns(v);
    v.Orientation = 1;
    v.background = QStringLiteral("Brown");
    v.objectPositions = fiveLandscapePositions;
    return v;
}

TemplateValues fivePortrait(TemplateValues v)
{
    v = fiveColumns(v);
    v.Orientation = 0;
    v.background = QStringLiteral("Purple");
    v.objectPositions = fivePortraitPositions;
    return v;
}

// 5g (Box): five generations in the frames of the "5g box" overlay.
TemplateValues fiveBox(TemplateValues v)
{
    v = fiveGenerations(v);
    v.fontSize = 9;
    v.FontName = QStringLiteral("Arial");
    v.titlefontSize = 14;
    v.subjectFontName = QStringLiteral("Arial");
    v.customFontSize_1 = 9;
    v.customFontColour_1 = QStringLiteral("165,25,102");
    v.otherDetails = QString();
    v.bracketWidth = 0;
    v.picsize = QStringLiteral("56");
    v.logoSize = QStringLiteral("0");
    v.wrapLength = 29;
    v.gen1 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]\n"
                            "Registration : [tag]\n\n");
    v.gen2 = QStringLiteral("[parenttitle] [prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen3 = QStringLiteral("[prefix] [name] [suffix]\nDOB: [dob]\nBreed: [breed]\nColour: [Colour]");
    v.gen4 = QStringLiteral("[prefix] [name] [suffix]\n[breed] / [color]");
    v.gen5 = QStringLiteral("[prefix] [name] [suffix] ([color])\n");
    v.objectPositions = fiveBoxPositions;
    v.transparencyLogo = 82;
    v.overlay = 1;
    v.overlayType = QStringLiteral("5g box");
    return v;
}

} // namespace

QString certificationLine()
{
    return QStringLiteral(
        "I certify that these details are correct to the best of my knowledge. Signed ......................");
}

TemplateValues masterFromBasic(MasterTemplate master, TemplateValues basic)
{
    switch (master) {
    case MasterTemplate::Basic: return basic;
    case MasterTemplate::Individual: return individual(std::move(basic));
    case MasterTemplate::BirthCertificate: return birthCertificate(std::move(basic));
    case MasterTemplate::Story: return story(std::move(basic));
    case MasterTemplate::ThreeGenerationsVertical: return threeVertical(std::move(basic));
    case MasterTemplate::ThreeGenerationsLandscape: return threeLandscape(std::move(basic));
    case MasterTemplate::ThreeGenerationsPortrait: return threePortrait(std::move(basic));
    case MasterTemplate::FourGenerationsLandscape: return fourLandscape(std::move(basic));
    case MasterTemplate::FourGenerationsVertical: return fourVertical(std::move(basic));
    case MasterTemplate::FourGenerationsPortrait: return fourPortrait(std::move(basic));
    case MasterTemplate::FiveGenerationsLandscape: return fiveLandscape(std::move(basic));
    case MasterTemplate::FiveGenerationsPortrait: return fivePortrait(std::move(basic));
    case MasterTemplate::FiveGenerationsBox: return fiveBox(std::move(basic));
    }
    return basic;
}

} // namespace certificate
