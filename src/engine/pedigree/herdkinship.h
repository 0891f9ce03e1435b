#pragma once
// The COI engine of an open herd and the questions the program asks of it:
// the kinship of two animals, an animal's coefficient of inbreeding and its
// pedigree depth. The functions answer for the herd of the connection they
// are given: they use its current pedigree graph and the engine its caches
// keep (data/lineage/herdcaches.h), so a value never comes from parent links
// that have changed since, nor from another herd's file.

#include "engine/pedigree/kinship.h"

#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace kinship {

// The engine of the current pedigree of the connection's herd (see
// PedigreeService::current), kept in the herd's caches; a new one whenever
// the pedigree was loaded again. A long run keeps its own reference, so that
// an edit while it lets events in does not pull its engine away.
std::shared_ptr<pedigree::ExactInbreeding> engine(db::Connection& connection);

// The engine of the connection's current pedigree, taken out of use for a
// run on a worker: until it is handed back (adopt), a caller on the GUI
// thread gets an engine of its own, so no two threads compute on one.
std::shared_ptr<pedigree::ExactInbreeding> takeEngine(db::Connection& connection);
// Hands a taken engine back to the connection's herd with the values it
// computed; it serves while its pedigree is the current one. Nothing for a
// null engine, nor when an engine of a newer pedigree is in use.
void adopt(db::Connection& connection, std::shared_ptr<pedigree::ExactInbreeding> engine);

// Kinship coefficient of the two animals in the connection's pedigree, a
// fraction from 0 to 1; 0 when either id is empty. Ids are compared exactly
// as stored.
double Kinship(db::Connection& connection, const QString& a, const QString& b);
// The same on a given engine, for code that holds one for a whole run.
double Kinship(pedigree::ExactInbreeding& engine, const QString& a, const QString& b);
// The animal's coefficient of inbreeding in the connection's pedigree: the
// kinship of its recorded sire and dam, 0 when either is unknown.
double Inbreeding(db::Connection& connection, const QString& id);
// The same, with the pedigree depth in `gens`.
double InbreedingWithGens(db::Connection& connection, const QString& id, qint64& gens);
// Generations of known ancestors in the connection's pedigree: -1 for the
// empty id, 0 for a founder.
qint64 PedDepth(db::Connection& connection, const QString& id);
qint64 PedDepth(pedigree::ExactInbreeding& engine, const QString& id);
// The recorded parents in the pedigree `graph` as the pedigree counts them
// (empty when unknown).
QString Father(const PedigreeGraph& graph, const QString& id);
QString Mother(const PedigreeGraph& graph, const QString& id);
// Forgets the loaded pedigree and every computed value, and loads the
// connection's again.
void fillKinshipRecordset(db::Connection& connection);

} // namespace kinship
