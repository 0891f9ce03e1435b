#pragma once
// The settings record of the open database: row id 1 of table `settings`.
// A new object holds empty texts and zero numbers until it is loaded.

#include <QString>

class User {
public:
    QString animalType;     // column AnimalType
    QString country;        // column Country
    QString male;           // column Male
    QString female;         // column Female
    QString autoSave;       // column autoSave: "True" turns the auto-save copy on
    QString showMonths;     // column showMonths: "True" shows months in early ages
    int lifeYears = 0;      // column lifeYears: maximum life expectancy in years
    QString anestrus;       // column anestrus: default anestrus length in days
    QString weightMeasure;  // column WeightMeasure: kilograms, grams, pounds and ounces, ounces
};
