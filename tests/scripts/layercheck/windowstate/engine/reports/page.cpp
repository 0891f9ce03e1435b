// A page generator that reads the window's current animal.
QString pageTitle()
{
    return publicVar.A->name;
}
