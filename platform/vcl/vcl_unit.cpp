// Platform class library over Qt 6.
