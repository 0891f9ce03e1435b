#pragma once
// How a list shows the results of inbreeding runs.

class CoiResultsModel;
class RecordList;

namespace coiResultsView {

// The stored-coefficient layout of a list showing the model: headings,
// widths with Id and SQL DOB hidden, sorted by the coefficient, highest first.
void formatListAll(CoiResultsModel& model, RecordList* list);

} // namespace coiResultsView
