// The tables a herd file holds.
const Table tables[] = {
    Table{"tree", kTreeColumns},
    Table{"journal", kJournalColumns},
};
