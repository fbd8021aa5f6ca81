// Carries the precompiled headers that every test executable reuses.
int main()
{
    return 0;
}
