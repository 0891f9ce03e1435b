// A handler that drops what went wrong.
void Sample::refresh()
{
    try {
        fill();
    } catch (const std::exception&) {
        // nothing to do
    }
}
