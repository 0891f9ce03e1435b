// A record window that saves onto the program-wide open file.
bool saveRecord(const Record& record)
{
    return record.save(*publicVar.db);
}
