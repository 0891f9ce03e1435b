#pragma once
// The settings record of a herd file: row id 1 of table `settings` in
// memory. A new record holds the defaults below until
// getSettings loads the row; every change of the row is followed by a reload.
// Flags are the texts "True" and "False", compared without regard to case;
// periods in days are texts whose leading number counts.

#include <QString>

class RecordSet;

namespace db {
class Connection;
}

class User {
public:
    QString stud;                    // Stud
    QString customName1;             // CustomName1: title of custom field 1 of `tree`
    QString customName2;             // CustomName2
    QString animalType;              // Animal: the species word
    QString customName3;             // CustomName3
    QString customName4;             // CustomName4
    QString customName5;             // CustomName5
    QString customName6;             // CustomName6
    QString father = QStringLiteral("Father");  // Father: the species' word for the sire
    QString country;                 // Country
    QString email;                   // Email
    QString mother = QStringLiteral("Mother");  // Mother: the species' word for the dam
    QString organisation;            // Organisation
    QString phoneNum;                // PhoneNum
    QString studNum;                 // StudNum
    QString male = QStringLiteral("male");      // Male
    QString female = QStringLiteral("female");  // Female
    QString breeder;                 // Breeder
    QString prefix;                  // not loaded
    QString customDetails;           // CustomDetails
    QString weightMeasure = QStringLiteral("kilograms");  // WeightMeasure
    QString gestation = QStringLiteral("0");  // Gestation: days
    QString Nestbox = QStringLiteral("0");    // NestBox: days after mating until the nest is prepared
    QString Rebreed = QStringLiteral("0");    // Rebreed: days after birth until the next mating
    QString Wean = QStringLiteral("0");       // Wean: days after birth until weaning
    QString customName7;             // CustomName7
    QString customName8;             // CustomName8
    QString customName9;             // CustomName9
    QString customName10;            // CustomName10
    QString customName11;            // CustomName11
    QString customName12;            // CustomName12
    QString shelter;                 // not loaded
    QString storePhotos = QStringLiteral("true");  // StorePhotos: pictures inside the database
    QString pictureQuality;          // PictureQuality
    QString autoBackup;              // autoBackup: a backup at every close
    QString backupPath;              // backupPath
    QString checkPregnant;           // checkPregnant: days
    QString egglayer;                // egglayer
    qint64 lifeYears = 10;           // lifeYears: maximum life expectancy in whole years
    QString columnWidths;            // not loaded
    QString customEventName;         // customEventName
    QString customEventInterval;     // customEventInterval: days
    QString proestrus;               // proestrus: days
    QString estrus;                  // estrus: days
    QString diestrus;                // diestrus: days
    QString anestrus;                // anestrus: days
    QString customName13;            // CustomName13
    QString customName14;            // CustomName14
    QString customName15;            // CustomName15
    QString autoSave;                // autoSave: the undo copy before each write
    QString showMonths;              // showMonths: months in early age texts
    QString useBreedColorLists;      // useBreedColorLists
    QString removeMale;              // removeMale: days
    QString swapMF;                  // swapMF: the dam's side on top of pedigrees
    QString deleteBackups;           // deleteBackups: "2 weeks", "1 month" or "3 months"

    // What a load does to the program's reading of typed dates: the open
    // herd's record sets it from its country; another herd's file read aside
    // leaves it as it is.
    enum class ProgramDates { FollowCountry, Keep };

    // Replaces the properties by the values of settings row 1 of `connection`,
    // unescaped. A row without species or country (or no row at all) loads
    // only those two: everything else keeps its value.
    void getSettings(db::Connection& connection, ProgramDates dates);

private:
    void load(const RecordSet* rs, ProgramDates dates);
};
