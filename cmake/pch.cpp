// The precompiled headers shared by the libraries are made beside this empty file.
