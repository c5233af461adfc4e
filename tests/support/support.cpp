// Scripted fakes of the platform services for the tests.
